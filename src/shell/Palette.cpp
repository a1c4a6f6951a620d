/*
 * Holds the light and the dark set of role colours and derives the rest from them. Light() and
 * Dark() build one shared object apiece on the first call and pass it through Named(), which
 * writes role names from kRoles into the colours; Roles() walks the same table to pair names with
 * colours. StylePage() and ContrastPairs() read the palette they are called on, not the current
 * one. The current palette is kept as an address, so whatever is handed to SetCurrent() must
 * outlive its use.
 */
#include "Palette.h"

#include <algorithm>

namespace {
using Use = ContrastPair::Use;

// One row ties a name to a pointer to member, so a single table can read or write that colour in
// whichever palette it is applied to. A colour added to Palette needs a row here as well: without
// one it gets no name from Named() and is absent from Roles().
struct Role
{
    // A string literal, which lives as long as the program, so the name stays valid wherever a
    // colour carries it.
    const char* name;
    // Says which field, not which colour: it yields a value once joined to a palette, as in
    // `palette.*role.colour`.
    Rgba Palette::*colour;
};

// The Theme's names; "header" is the accent under the name the header reads.
constexpr Role kRoles[] = {
    {"background", &Palette::background},
    {"surface", &Palette::surface},
    {"text", &Palette::text},
    {"textDark", &Palette::textDark},
    {"textMuted", &Palette::textMuted},
    {"divider", &Palette::divider},
    {"outline", &Palette::outline},
    {"accent", &Palette::accent},
    {"header", &Palette::accent},
    {"accentDark", &Palette::accentDark},
    {"accentSoft", &Palette::accentSoft},
    {"textOnAccent", &Palette::textOnAccent},
    {"textOnStatus", &Palette::textOnStatus},
    {"warning", &Palette::warning},
    {"textOnWarning", &Palette::textOnWarning},
    {"warningStrong", &Palette::warningStrong},
    {"danger", &Palette::danger},
    {"dangerDark", &Palette::dangerDark},
    {"dangerSoft", &Palette::dangerSoft},
    {"rightAnswer", &Palette::rightAnswer},
    {"wrongAnswer", &Palette::wrongAnswer},
    {"choiceText", &Palette::choiceText},
    {"answerText", &Palette::answerText},
    {"quickMark", &Palette::quickMark},
    {"selection", &Palette::selection},
    {"filterText", &Palette::filterText},
    {"notice", &Palette::notice},
    {"translatingIcon", &Palette::translatingIcon},
    {"focusRing", &Palette::focusRing},
    {"focusHalo", &Palette::focusHalo},
};
} // namespace

// Set while the program starts. Light() makes its object on this call if nothing asked for it
// earlier, and kRoles is constexpr, so the names are ready by then. Until this line has run the
// pointer is null, so static initialisers in other source files must not rely on Current().
const Palette* Palette::current = &Palette::Light();

// Takes the palette by value, fills in the role names and hands the result back, so Light() and
// Dark() can keep their finished objects const.
Palette Palette::Named(Palette palette)
{
    // The order of the rows matters where two of them share a field. "accent" stands before
    // "header", so the accent colour is named "accent", and the later "header" row finds the name
    // taken and leaves it.
    for (const Role& role : kRoles) {
        // The reference is to the field inside the local copy, so the name set below ends up in
        // the palette that is returned. Member access binds tighter than `.*`, so this reads as
        // `palette.*(role.colour)`.
        Rgba& colour = palette.*role.colour;
        // The first name given stays. Without this test the accent would end as "header", and
        // views that follow a role would hold the alias instead.
        if (!colour.role)
            colour.role = role.name;
    }
    return palette;
}

// The returned reference is to the same object on every call, and StylePage() relies on that when
// it compares addresses. The designated initialisers must follow the order in which Palette
// declares its fields. In this palette textOnAccent is white, so the fills it is read on (accent,
// accentDark, danger, warningStrong, selection, notice) have to stay dark enough.
const Palette& Palette::Light()
{
    // The brand's hues, each at the nearest shade that stays legible on what it meets.
    static const Palette light = Named({
        .name = QStringLiteral("light"),
        .background = Rgba::FromBytes(251, 251, 251),
        .surface = Rgba::FromBytes(255, 255, 255),
        .text = Rgba::FromBytes(47, 46, 46),
        .textDark = Rgba::FromBytes(52, 52, 52),
        .textMuted = Rgba::FromBytes(103, 103, 103),
        .divider = Rgba::FromBytes(234, 234, 234),
        .outline = Rgba::FromBytes(142, 142, 142),
        .accent = Rgba::FromBytes(66, 131, 0),
        .accentDark = Rgba::FromBytes(63, 126, 0),
        .accentSoft = Rgba::FromBytes(222, 253, 190),
        .textOnAccent = Rgba::FromBytes(255, 255, 255),
        .textOnStatus = Rgba::FromBytes(251, 251, 251),
        .warning = Rgba::FromBytes(255, 168, 0),
        .textOnWarning = Rgba::FromBytes(47, 46, 46),
        .warningStrong = Rgba::FromBytes(160, 104, 0),
        .danger = Rgba::FromBytes(210, 68, 68),
        .dangerDark = Rgba::FromBytes(194, 46, 39),
        .dangerSoft = Rgba::FromBytes(249, 224, 224),
        .rightAnswer = Rgba::FromBytes(0, 137, 50),
        .wrongAnswer = Rgba::FromBytes(225, 47, 47),
        .choiceText = Rgba::FromBytes(85, 85, 85),
        .answerText = Rgba::FromBytes(39, 38, 38),
        .quickMark = Rgba::FromBytes(255, 223, 25),
        .selection = Rgba::FromBytes(0, 127, 176),
        .filterText = Rgba::FromBytes(88, 88, 88),
        .notice = Rgba::FromBytes(40, 40, 40, 235),
        .translatingIcon = Rgba::FromBytes(255, 255, 255, 171),
        .focusRing = Rgba::FromBytes(20, 20, 20),
        .focusHalo = Rgba::FromBytes(255, 255, 255),
    });
    return light;
}

// The relation between text and fill turns round here: textOnAccent is nearly black, so its fills
// are light, the notice included (236, 236, 236). The soft fills and quickMark go the other way,
// since light text stands on them: quickMark drops from (255, 223, 25) to (92, 76, 0) because
// choiceText rises from 85 to 216. Change a fill together with the text that ContrastPairs() lists
// on it.
const Palette& Palette::Dark()
{
    // Deep greys for the page and cards; the brand's hues lightened until they read on them, with
    // dark text on the coloured fills.
    static const Palette dark = Named({
        .name = QStringLiteral("dark"),
        .background = Rgba::FromBytes(18, 18, 18),
        .surface = Rgba::FromBytes(32, 32, 32),
        .text = Rgba::FromBytes(232, 232, 232),
        .textDark = Rgba::FromBytes(242, 242, 242),
        .textMuted = Rgba::FromBytes(172, 172, 172),
        .divider = Rgba::FromBytes(58, 58, 58),
        .outline = Rgba::FromBytes(128, 128, 128),
        .accent = Rgba::FromBytes(120, 196, 64),
        .accentDark = Rgba::FromBytes(104, 178, 44),
        .accentSoft = Rgba::FromBytes(30, 56, 20),
        .textOnAccent = Rgba::FromBytes(16, 20, 14),
        .textOnStatus = Rgba::FromBytes(16, 20, 14),
        .warning = Rgba::FromBytes(214, 150, 20),
        .textOnWarning = Rgba::FromBytes(24, 20, 12),
        .warningStrong = Rgba::FromBytes(236, 168, 44),
        .danger = Rgba::FromBytes(240, 112, 112),
        .dangerDark = Rgba::FromBytes(255, 142, 132),
        .dangerSoft = Rgba::FromBytes(70, 30, 30),
        .rightAnswer = Rgba::FromBytes(112, 210, 122),
        .wrongAnswer = Rgba::FromBytes(255, 122, 122),
        .choiceText = Rgba::FromBytes(216, 216, 216),
        .answerText = Rgba::FromBytes(226, 226, 226),
        .quickMark = Rgba::FromBytes(92, 76, 0),
        .selection = Rgba::FromBytes(102, 190, 240),
        .filterText = Rgba::FromBytes(204, 204, 204),
        .notice = Rgba::FromBytes(236, 236, 236, 240),
        .translatingIcon = Rgba::FromBytes(16, 20, 14, 171),
        .focusRing = Rgba::FromBytes(245, 245, 245),
        .focusHalo = Rgba::FromBytes(0, 0, 0),
    });
    return dark;
}

// Gives one entry per row of the table, so the accent colour appears twice, as "accent" and as
// "header", with equal values. The colours are copies: a list taken from one palette does not
// follow a later change of palette.
QList<std::pair<QString, Rgba>> Palette::Roles() const
{
    QList<std::pair<QString, Rgba>> roles;
    // `this->*` reads the field from this palette, so the same rows serve the light and the dark
    // one in the same order.
    for (const Role& role : kRoles)
        roles.append({QString::fromLatin1(role.name), this->*role.colour});
    return roles;
}

// Works on its own copy of the page, so the caller's text is untouched. The style goes into the
// page's head if it has one, otherwise into a new head placed before the body, or at the very
// start when there is no body tag either.
QString Palette::StylePage(QString html) const
{
    // Compared by address, not by colours: a copy of the light palette would not match and would
    // get a style sheet.
    if (this == &Light())
        return html;
    // The page's colours are opaque; rich text reads #rrggbb.
    const auto css = [](const Rgba& c) {
        // Channels are fractions from 0 to 1, scaled back to bytes and packed as red, green, blue.
        // Rounding matters because a fraction such as 56/255 may come back as slightly less than
        // 56, which plain truncation would turn into 55.
        const int rgb = qRound(c.r * 255) << 16 | qRound(c.g * 255) << 8 | qRound(c.b * 255);
        // Six hexadecimal digits padded with zeros: (30, 56, 20) gives #1e3814, and (0, 137, 50)
        // gives #008932, which without the padding would be cut to four digits and name another
        // colour.
        return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0'));
    };
    // The first argument fills both places marked %1, so body text and table headings share the
    // text colour. The others follow in number order; a new colour needs the next free number and
    // its own arg() at the end of the chain.
    const QString style =
        QStringLiteral("<style>html body, html p, html li, table td { color: %1; } "
                       "html h1, html h2, html h3, html h4 { color: %2; } "
                       "table th { background-color: %3; color: %1; } "
                       "table td { border-color: %4; } html a { color: %5; }</style>")
            .arg(css(text), css(accentDark), css(accentSoft), css(divider), css(accent));
    // Rich text reads style sheets only in the head; the rules name their element's parent, so
    // they outweigh the frame's whatever their order.
    const qsizetype head = html.indexOf(QLatin1String("</head>"), 0, Qt::CaseInsensitive);
    // Zero is a valid position, so the test is for a negative result, which is how indexOf()
    // reports that nothing was found.
    if (head >= 0)
        return html.insert(head, style);
    // Searched without the closing bracket, so a body tag with attributes is found too.
    const qsizetype body = html.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
    // A missing body tag gives -1, raised to 0 here: `<p>x</p>` becomes the new head followed by
    // `<p>x</p>`.
    return html.insert(std::max<qsizetype>(body, 0),
                       QStringLiteral("<head>") + style + QStringLiteral("</head>"));
}

// Lists which colour is read on which, using this palette's own values, so the light and the dark
// palette yield the same names in the same order and can be checked by one loop. A view that puts
// a role on a new background needs a row here, or that combination goes unchecked.
QList<ContrastPair> Palette::ContrastPairs() const
{
    // Fields stand in the order name, foreground, background, use; a row without a use counts as
    // Text. Some colours recur under several names so that a failing check can say which part of
    // the screen it concerns.
    return {
        {QStringLiteral("text on a card"), text, surface},
        {QStringLiteral("text on the page"), text, background},
        {QStringLiteral("muted text on a card"), textMuted, surface},
        {QStringLiteral("muted text on the page"), textMuted, background},
        {QStringLiteral("explanation title on the right-answer panel"), textMuted, accentSoft},
        {QStringLiteral("explanation title on the wrong-answer panel"), textMuted, dangerSoft},
        {QStringLiteral("number of a test not taken"), textMuted, divider},
        {QStringLiteral("header title"), textOnAccent, accent, Use::LargeText},
        {QStringLiteral("header subtitle"), textOnAccent, accent},
        {QStringLiteral("header icons"), textOnAccent, accent, Use::Graphic},
        {QStringLiteral("header translate icon while translating"), translatingIcon, accent,
         Use::Graphic},
        {QStringLiteral("random test card"), textOnAccent, accent},
        {QStringLiteral("favorites card"), textOnWarning, warning},
        {QStringLiteral("topic banner"), textOnAccent, accentDark},
        {QStringLiteral("theory button"), textOnAccent, accentDark, Use::Graphic},
        {QStringLiteral("theory page close pill"), accent, surface},
        {QStringLiteral("theory page text"), text, surface},
        {QStringLiteral("theory page heading"), accentDark, surface},
        {QStringLiteral("theory page table heading"), text, accentSoft},
        {QStringLiteral("topic number"), accentDark, accentSoft},
        {QStringLiteral("option text"), choiceText, surface},
        {QStringLiteral("right option"), textOnAccent, accent},
        {QStringLiteral("wrong option"), textOnAccent, danger},
        {QStringLiteral("chosen option with quick results off"), choiceText, quickMark},
        {QStringLiteral("Next button"), textOnAccent, accent},
        {QStringLiteral("disabled Next button"), textMuted, divider},
        {QStringLiteral("outlined button edge"), outline, surface, Use::Graphic},
        {QStringLiteral("right-answer compliment"), accentDark, accentSoft},
        {QStringLiteral("wrong-answer compliment"), dangerDark, dangerSoft},
        {QStringLiteral("right count"), accent, surface},
        {QStringLiteral("wrong count"), danger, surface},
        {QStringLiteral("bookmark icon"), warningStrong, surface, Use::Graphic},
        {QStringLiteral("number of a passed exam"), textOnStatus, accent},
        {QStringLiteral("number of an exam below the pass mark"), textOnStatus, warningStrong},
        {QStringLiteral("number of a passed mixed test"), textOnAccent, accent},
        {QStringLiteral("number of a mixed test below the pass mark"), textOnAccent, warningStrong},
        {QStringLiteral("score ring passed"), accent, surface, Use::Graphic},
        {QStringLiteral("score ring below the pass mark"), warningStrong, surface, Use::Graphic},
        {QStringLiteral("mixed test name"), textDark, surface},
        {QStringLiteral("next mixed test"), textOnAccent, accent},
        {QStringLiteral("locked mixed test and why"), textMuted, surface},
        {QStringLiteral("answer in the result list"), answerText, surface},
        {QStringLiteral("right answer in the result list"), rightAnswer, surface},
        {QStringLiteral("chosen wrong answer in the result list"), wrongAnswer, surface},
        {QStringLiteral("letter of an option"), textMuted, surface},
        {QStringLiteral("ring round the letter of an option"), outline, surface, Use::Graphic},
        {QStringLiteral("favorites filter entry"), filterText, surface},
        {QStringLiteral("favorites filter level"), textMuted, surface},
        {QStringLiteral("chosen favorites filter entry"), textOnAccent, selection},
        {QStringLiteral("alert notice and the tip of an icon button"), textOnAccent, notice},
        {QStringLiteral("mistakes card"), textOnAccent, danger},
        {QStringLiteral("progress card"), textOnAccent, accentDark},
        {QStringLiteral("mastery bar"), accent, surface, Use::Graphic},
        {QStringLiteral("score chart line"), accent, surface, Use::Graphic},
        {QStringLiteral("right answer of a mistake"), rightAnswer, surface},
        {QStringLiteral("wrong mark of a mistake"), danger, dangerSoft, Use::Graphic},
        {QStringLiteral("focus ring on a card"), focusRing, surface, Use::Graphic},
        {QStringLiteral("focus ring on the page"), focusRing, background, Use::Graphic},
        {QStringLiteral("focus ring's halo on the header and coloured cards"), focusHalo, accent,
         Use::Graphic},
        {QStringLiteral("focus ring against its halo"), focusRing, focusHalo, Use::Graphic},
    };
}
