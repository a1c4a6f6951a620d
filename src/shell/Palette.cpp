#include "Palette.h"

namespace {
using Use = ContrastPair::Use;
} // namespace

const Palette& Palette::Light()
{
    // The brand's hues, each at the nearest shade that stays legible on what it meets.
    static const Palette light{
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
        .markCircle = Rgba::FromBytes(239, 239, 239),
        .letterCircle = Rgba::FromBytes(242, 242, 242),
        .quickMark = Rgba::FromBytes(255, 223, 25),
        .selection = Rgba::FromBytes(0, 127, 176),
        .filterText = Rgba::FromBytes(88, 88, 88),
        .notice = Rgba::FromBytes(40, 40, 40, 235),
        .translatingIcon = Rgba::FromBytes(255, 255, 255, 171),
    };
    return light;
}

QList<std::pair<QString, Rgba>> Palette::Roles() const
{
    return {{QStringLiteral("background"), background},
            {QStringLiteral("surface"), surface},
            {QStringLiteral("text"), text},
            {QStringLiteral("textDark"), textDark},
            {QStringLiteral("textMuted"), textMuted},
            {QStringLiteral("divider"), divider},
            {QStringLiteral("outline"), outline},
            {QStringLiteral("accent"), accent},
            {QStringLiteral("header"), accent},
            {QStringLiteral("accentDark"), accentDark},
            {QStringLiteral("accentSoft"), accentSoft},
            {QStringLiteral("textOnAccent"), textOnAccent},
            {QStringLiteral("warning"), warning},
            {QStringLiteral("textOnWarning"), textOnWarning},
            {QStringLiteral("warningStrong"), warningStrong},
            {QStringLiteral("danger"), danger},
            {QStringLiteral("dangerSoft"), dangerSoft},
            {QStringLiteral("rightAnswer"), rightAnswer},
            {QStringLiteral("wrongAnswer"), wrongAnswer},
            {QStringLiteral("filterText"), filterText},
            {QStringLiteral("notice"), notice}};
}

QList<ContrastPair> Palette::ContrastPairs() const
{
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
        {QStringLiteral("letter in the favorite viewer"), textMuted, letterCircle},
        {QStringLiteral("favorites filter entry"), filterText, surface},
        {QStringLiteral("favorites filter level"), textMuted, surface},
        {QStringLiteral("chosen favorites filter entry"), textOnAccent, selection},
        {QStringLiteral("alert notice and the tip of an icon button"), textOnAccent, notice},
    };
}
