#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>

// The fonts Qt draws `text` with in `font`, its fallbacks included, and how many of its glyphs
// none of them has: those show as boxes.
struct Drawing
{
    QStringList families;
    qsizetype boxes = 0;
};

inline Drawing Draw(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine().setLineWidth(1e6);
    layout.endLayout();
    Drawing drawing;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        // When no font has the script, Qt draws the run with a stand-in that has no character
        // map and draws every glyph as a box.
        const QRawFont raw = run.rawFont();
        if (!raw.isValid() || raw.fontTable("cmap").isEmpty()) {
            drawing.families << QStringLiteral("boxes");
            drawing.boxes += run.glyphIndexes().size();
        } else {
            drawing.families << raw.familyName();
            drawing.boxes += run.glyphIndexes().count(0);
        }
    }
    return drawing;
}
