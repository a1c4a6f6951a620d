/*
 * Computes WCAG contrast ratios for the colour pairs of the palettes and checks that the QML Theme
 * shows the palette chosen in the settings. Colours are first blended to opaque ones, then turned
 * into luminances and a ratio, which is held against a minimum that depends on the use. The second
 * test boots the app and reads the Theme through the QML context of its window.
 */
#include "AppHarness.h"
#include "engagement/SettingPopup.h"
#include "shell/Palette.h"

#include <QColor>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
#include <cmath>
#include <gtest/gtest.h>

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
