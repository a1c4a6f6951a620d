#include "PracticeFixtures.h"
#include "engagement/SettingPopup.h"
#include "shell/Palette.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace PracticeFixtures;

namespace {
// A translucent colour as it is seen over an opaque one.
Rgba Over(Rgba top, Rgba below)
{
    // The top colour counts by its alpha and the one below by the rest: 1.0 at alpha 0.25 over 0.0
    // gives 0.25. The result gets alpha 1, so the colour below has to be opaque.
    const auto mix = [&](float a, float b) { return a * top.a + b * (1.0f - top.a); };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 1.0f};
}

double RelativeLuminance(Rgba colour)
{
    // Undoes the sRGB curve of a channel in the range 0 to 1, because luminance is a weighted sum
    // of linear light.
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

double ContrastRatio(Rgba foreground, Rgba background)
{
    // Black on white gives 1.05 / 0.05 = 21, whichever of the two is the foreground.
    const double a = RelativeLuminance(foreground) + 0.05;
    const double b = RelativeLuminance(background) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

double Required(ContrastPair::Use use)
{
    return use == ContrastPair::Use::Text ? 4.5 : 3.0;
}
} // namespace

TEST(Contrast, EveryPairOfEveryPaletteMeetsWcagAA)
{
    for (const Palette* palette : Palette::All()) {
        for (const ContrastPair& pair : palette->ContrastPairs()) {
            // A translucent background (the notice) is seen over a card.
            const Rgba background = Over(pair.background, palette->surface);
            const double ratio = ContrastRatio(Over(pair.foreground, background), background);
            EXPECT_GE(ratio, Required(pair.use))
                << palette->name.toStdString() << " palette, " << pair.name.toStdString() << ": "
                << ratio << ":1";
        }
    }
}

// The pairs are only worth checking if the skin draws with them: its Theme shows the palette
// the learner chose, whichever it is.
TEST(Contrast, TheSkinsThemeIsTheCurrentPalette)
{
    AppHarness app;
    app.Boot();
    QObject* window = app.App().Window();
    for (const auto theme : {SettingPopup::Theme::Dark, SettingPopup::Theme::Light}) {
        SettingPopup::settingPopup->ThemeButton_Setting(theme);
        ASSERT_EQ(&Palette::Current(),
                  theme == SettingPopup::Theme::Dark ? &Palette::Dark() : &Palette::Light());
        for (const auto& [role, colour] : Palette::Current().Roles()) {
            QQmlExpression read(qmlContext(window), window, QStringLiteral("Theme.") + role);
            const QColor shown = read.evaluate().value<QColor>();
            ASSERT_FALSE(read.hasError()) << read.error().toString().toStdString();
            // A name the Theme lacks reads as undefined without an error, so it takes the invalid
            // colour to reveal it.
            ASSERT_TRUE(shown.isValid()) << "the Theme has no colour " << role.toStdString();
            const QColor expected = QColor::fromRgbF(colour.r, colour.g, colour.b, colour.a);
            EXPECT_EQ(shown.rgba(), expected.rgba())
                << Palette::Current().name.toStdString() << " " << role.toStdString() << " is "
                << shown.name(QColor::HexArgb).toStdString();
        }
    }
}

namespace {
Rgba FromPixel(QRgb pixel)
{
    return {float(qRed(pixel)) / 255, float(qGreen(pixel)) / 255, float(qBlue(pixel)) / 255, 1.0f};
}

// What of the item the window shows: its place, cut by every view that clips it.
QRect ShownArea(QQuickItem* item)
{
    QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        if (above->clip())
            area &= above->mapRectToScene(QRectF(0, 0, above->width(), above->height()));
    }
    area &= QRectF(QPointF(0, 0), item->window()->size());
    return area.toAlignedRect();
}

qreal ShownOpacity(const QQuickItem* item)
{
    qreal opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

// What a text or icon must reach: a glyph of the icon font is a graphic, large text needs less.
double RequiredFor(const QFont& font)
{
    if (font.family() == QLatin1String("Material Icons"))
        return Required(ContrastPair::Use::Graphic);
    const bool large = font.pixelSize() >= 66 || (font.bold() && font.pixelSize() >= 52);
    return Required(large ? ContrastPair::Use::LargeText : ContrastPair::Use::Text);
}

// Every text and icon of `scope` (the whole window by default) that the window shows drawn below
// its AA contrast against what is really behind it: the window is drawn with the item and
// without it, and the pixels it changes are read against what they show without it; the
// strongest of them is the item's contrast.
QStringList RenderedBelowAA(AppHarness& app, const QString& scope = QString())
{
    QQuickWindow* window = app.App().Window();
    const QImage shown = window->grabWindow().convertToFormat(QImage::Format_RGB32);
    QList<QQuickItem*> texts;
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item->isVisible() || ShownOpacity(item) == 0)
            return;
        // Emoji keep their own colours.
        if (item->inherits("QQuickText") &&
            !item->property("text").toString().trimmed().isEmpty() &&
            item->property("font").value<QFont>().family() != QLatin1String("Noto Color Emoji"))
            texts << item;
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(scope.isEmpty() ? window->contentItem()
                         : qobject_cast<QQuickItem*>(app.Find(scope).Object()));
    EXPECT_GT(texts.size(), 10);

    QStringList low;
    for (QQuickItem* text : texts) {
        const QRect area = ShownArea(text);
        if (area.isEmpty())
            continue;
        const qreal opacity = text->opacity();
        text->setOpacity(0);
        const QImage behind = window->grabWindow().convertToFormat(QImage::Format_RGB32);
        text->setOpacity(opacity);
        double contrast = 1;
        bool drawn = false;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb with = shown.pixel(x, y), without = behind.pixel(x, y);
                drawn = drawn || with != without;
                contrast = std::max(contrast, ContrastRatio(FromPixel(with), FromPixel(without)));
            }
        }
        // The slice of an item cut off at an edge may hold none of its ink.
        const bool whole =
            area ==
            text->mapRectToScene(QRectF(0, 0, text->width(), text->height())).toAlignedRect();
        if ((drawn || whole) && contrast < RequiredFor(text->property("font").value<QFont>())) {
            QString name;
            for (const QQuickItem* item = text; item && name.isEmpty(); item = item->parentItem())
                name = item->objectName();
            low << QStringLiteral("%1 \"%2\" at %3,%4: %5:1")
                       .arg(name, text->property("text").toString().left(30))
                       .arg(area.x())
                       .arg(area.y())
                       .arg(contrast, 0, 'f', 2);
        }
    }
    return low;
}
} // namespace

// The screens as drawn in either theme, an answered question, the result rows and the favorite
// viewer among them: every text and icon on them, the marks of right and wrong answers too,
// meets WCAG AA against what really lies behind it.
TEST(Contrast, EveryTextAndIconAsDrawnMeetsWcagAAInBothThemes)
{
    for (const auto theme : {SettingPopup::Theme::Dark, SettingPopup::Theme::Light}) {
        SCOPED_TRACE(theme == SettingPopup::Theme::Dark ? "dark" : "light");
        AppHarness app;
        app.Boot();
        // The canvas drawn at its own size, as on a phone: one canvas unit is one pixel.
        app.App().Window()->resize(1080, 1920);
        app.Advance(8.0);
        SettingPopup::settingPopup->ThemeButton_Setting(theme);
        app.Frames(1);
        const auto expectReadable = [&app](const char* screen, const QString& scope = {}) {
            const QStringList low = RenderedBelowAA(app, scope);
            EXPECT_TRUE(low.isEmpty()) << screen << ":\n"
                                       << low.join(QLatin1Char('\n')).toStdString();
        };

        OpenTopic(app, 1);
        app.Tap(ExamRow(app, 0));
        app.Advance(0.4);
        app.Tap("buttonBookmark_TestScreen");
        app.Advance(1.5);
        // The first question wrong, the others right: a cross and ticks on the result rows.
        Answer(app, 0);
        app.Advance(0.6);
        expectReadable("a wrong answer");
        while (!app.IsActive("bodyResultScreen")) {
            Next(app);
            if (!app.IsActive("bodyResultScreen"))
                Answer(app, 0);
        }
        app.Advance(2.0);
        EXPECT_TRUE(app.AwaitReal(
            [&app] { return app.MadeItems(QStringLiteral("txtQuestionResultItem")).size() == 3; }));
        expectReadable("the result's score");
        ScrollResultsToEnd(app);
        expectReadable("the result rows");

        QuitResultToHome(app);
        app.Tap("buttonFavorites_HomeScreen");
        app.Advance(0.4);
        app.Tap(app.Find("wrapButtonFavorites").Child(0));
        app.Advance(0.4);
        expectReadable("the favorite viewer");
        app.PressBack();
        app.Advance(0.3);
        expectReadable("favorites");
        app.PressBack();
        app.Advance(0.3);
        expectReadable("home");
        app.Tap("buttonMistakes_HomeScreen");
        app.Advance(0.4);
        expectReadable("mistakes");
        app.PressBack();
        app.Advance(0.3);
        app.Tap("buttonProgress_HomeScreen");
        app.Advance(0.4);
        expectReadable("progress");
        app.PressBack();
        app.Advance(0.3);
        OpenTopic(app, 1);
        app.Advance(0.3);
        expectReadable("exams");
        app.PressBack();
        app.Advance(0.3);
        expectReadable("topics");
        app.Tap("buttonSetting");
        app.Advance(0.4);
        // What the sheet covers is not read while it is open.
        expectReadable("settings", QStringLiteral("settingPopup"));
    }
}
