#pragma once

#include "platform/Rgba.h"

#include <QList>
#include <QString>

// The colours of the skin by role: what the logic sets on views, and what the skin's Theme
// mirrors under the same names. Every text, icon or control edge drawn on a background is one
// pair of `ContrastPairs()`, so any palette — the light one now, others later — is held to the
// same legibility rules by one table. The learner picks the light or the dark palette, or the
// one that matches the system's; every colour of a palette names its role, so a view given one
// follows the role when the palette changes.
//
//     for (const Palette* palette : Palette::All())
//         for (const ContrastPair& pair : palette->ContrastPairs())
//             ...   // pair.foreground over pair.background, read as pair.use
struct ContrastPair
{
    // Large text is at least 66 canvas units, or 52 in bold: 24 and 18.7 CSS pixels once the
    // 1080-unit canvas fills a phone about 393 pixels wide.
    enum class Use
    {
        Text,
        LargeText,
        Graphic
    };

    QString name;
    Rgba foreground;
    Rgba background;
    Use use = Use::Text;
};

struct Palette
{
    QString name;

    Rgba background; // the page
    Rgba surface;    // cards, rows, sheets
    Rgba text;
    Rgba textDark;  // titles of mixed-test rows
    Rgba textMuted; // secondary lines, locked and not-taken rows
    Rgba divider;   // hairlines, tracks, the disc of a row not taken
    Rgba outline;   // edges of outlined controls, the ring round an option's letter
    Rgba accent;    // the brand: header, right answers, passed scores
    Rgba accentDark;
    Rgba accentSoft;
    Rgba textOnAccent; // text and icons on accent, accentDark, danger, warningStrong, selection
    Rgba textOnStatus; // the number on a taken exam's disc
    Rgba warning;      // the favorites card
    Rgba textOnWarning;
    Rgba warningStrong; // below the pass mark, bookmarks
    Rgba danger;        // wrong answers
    Rgba dangerDark;
    Rgba dangerSoft;
    Rgba rightAnswer; // the right option and its tick in the result list
    Rgba wrongAnswer;
    Rgba choiceText; // an option's text while the question waits for an answer
    Rgba answerText; // an option's text in the result list
    Rgba quickMark;  // the chosen option while quick results are off
    Rgba selection;  // the chosen entry of the favorites filter
    Rgba filterText;
    Rgba notice;          // the alert notice
    Rgba translatingIcon; // the header's translate icon while translate mode is on
    Rgba focusRing;       // the ring round the control that has the keyboard's focus
    Rgba focusHalo;       // its inner edge, for fills the ring alone does not stand out on

    // Every role by the name the skin's Theme gives it.
    QList<std::pair<QString, Rgba>> Roles() const;
    QList<ContrastPair> ContrastPairs() const;
    // A page framed for a light page (a topic's theory), redrawn in this palette's colours by a
    // style sheet at the end of its head; the light palette leaves it as it is.
    QString StylePage(QString html) const;

    static const Palette& Light();
    static const Palette& Dark();
    // The palette the skin shows; the look settings choose it.
    static const Palette& Current() { return *current; }
    static void SetCurrent(const Palette& palette) { current = &palette; }
    static QList<const Palette*> All() { return {&Light(), &Dark()}; }

private:
    // Gives each colour the name of its role.
    static Palette Named(Palette palette);
    static const Palette* current;
};
