#include "LanguageController.h"

#include "platform/DebugLog.h"

#include <cstring>
#include <pugixml.hpp>
#include <stdexcept>

LanguageController* LanguageController::languageController = nullptr;

namespace {
// The pack is a few kilobytes of texts a few elements deep; far larger or deeper is not a pack,
// and reading it would take the app's memory and stack.
constexpr qsizetype kMaxPackBytes = 4 * 1024 * 1024;
constexpr int kMaxElementDepth = 64;

// The first element nested deeper than kMaxElementDepth, or a null node. The walk keeps no
// stack of its own, so any depth is measured safely.
class DepthProbe : public pugi::xml_tree_walker
{
public:
    bool for_each(pugi::xml_node& node) override
    {
        if (node.type() == pugi::node_element && depth() >= kMaxElementDepth)
            tooDeep = node;
        return !tooDeep;
    }
    pugi::xml_node tooDeep;
};

// The concatenated text of all descendants, entities decoded, not trimmed.
QString ContentOf(const pugi::xml_node& node)
{
    QString text;
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += QString::fromUtf8(child.value());
        else if (child.type() == pugi::node_element)
            text += ContentOf(child);
    }
    return text;
}

QStringList Phrases(const pugi::xml_document& document, const char* xpath)
{
    QStringList phrases;
    for (const pugi::xpath_node& match : document.select_nodes(xpath))
        phrases << ContentOf(match.node());
    return phrases;
}
} // namespace

LanguageController::LanguageController(QString xml) : languageXml(std::move(xml)) {}

std::vector<ViewWiring::Binding> LanguageController::ViewBindings()
{
    std::vector<ViewWiring::Binding> bindings{
        {"txtName_Header", &txtName_Header},
        {"txtConfirmTitle", &txtConfirmTitle, "confirmPopup"},
        {"txtConfirmContent", &txtConfirmContent, "confirmPopup"}};
    for (const LabelRow& row : LabelRows())
        bindings.push_back({row.name, row.label, row.part});
    return bindings;
}

std::vector<LanguageController::LabelRow> LanguageController::LabelRows()
{
    std::vector<LabelRow> rows{
        {"testRandom", &txtRandomTest_HomeScreen, false, "txtRandomTest_HomeScreen"},
        {"testRandomDescription", &txtRandomTestDescription_HomeScreen, false,
         "txtRandomTestDescription_HomeScreen"},
        {"favorites", &txtFavorites_HomeScreen, false, "txtFavorites_HomeScreen"},
        {"favoriteDescriptiton", &txtFavoriteDescription_HomeScreen, false,
         "txtFavoriteDescription_HomeScreen"},
        {"emptyFavorites", &txtEmptyFavorites_FavoritesScreen, false,
         "txtEmptyFavorites_FavoritesScreen", "favoritescreen"},
        {"next", &txtNext_TestScreen, false, "txtNext_TestScreen", "testScreen"},
        {"prev", &txtPrev_TestScreen, false, "txtPrev_TestScreen", "testScreen"},
        {"explanation", &txtExplanation_TestScreen, false, "txtExplanation_TestScreen",
         "testScreen"},
        {"correct", &txtCorrect_ResultScreen, false, "txtCorrect_ResultScreen", "testScreen"},
        {"inCorrect", &txtInCorrect_ResultScreen, false, "txtInCorrect_ResultScreen", "testScreen"},
        {"replay", &txtReplay_ResultScreen, false, "txtReplay_ResultScreen", "testScreen"},
        {"nextExercise", &txtNextExercise_ResultScreen, false, "txtNextExercise_ResultScreen",
         "testScreen"},
        {"pullToRefresh", &txtPullToRefresh_FavoriteScreen, false,
         "txtPullToRefresh_FavoriteScreen", "favoritescreen"},
        {"rateUs", &txtRateUs, false, "txtRateUs", "settingPopup"},
        {"share", &txtShare, false, "txtShare", "settingPopup"},
        {"more", &txtMore, false, "txtMore", "settingPopup"},
        {"about", &txtAboutTitle, true, "txtAboutTitle", "settingPopup"},
        {"info", &txtAboutText, false, "txtAboutText", "settingPopup"},
        {"sendFeedback", &txtSendFeedback, false, "txtSendFeedback", "settingPopup"},
        {"translate", &txtTranslate_TranslatePopup, false, "txtTranslate_TranslatePopup",
         "translatePopup"},
        {"no", &txtNo, false, "txtNo", "confirmPopup"},
        {"yes", &txtYes, true, "txtYes", "confirmPopup"},
        {"rate", &txtRate, false, "txtRate", "ratePopup"},
        {"later", &txtLater, false, "txtLater", "ratePopup"},
        {"never", &txtNever, false, "txtNever", "ratePopup"},
        {"rateTitle", &txtRateTitle, true, "txtRateTitle", "ratePopup"},
        {"rateMessage", &txtRateContent, false, "txtRateContent", "ratePopup"},
        {"yesShowAd", &txtYesShowAd, false, "txtYesShowAd", "confirmPopup"},
        {"theory", &txtTitle_TheoryPopup, false, "txtTitle_TheoryPopup", "theoryPopup"},
        {"prev", &txtPrev_ViewFavorites, false, "txtPrev_ViewFavorites", "viewFavoriteScreen"},
        {"next", &txtNext_ViewFavorites, false, "txtNext_ViewFavorites", "viewFavoriteScreen"},
        {"mistakes", &txtMistakes_HomeScreen, false, "txtMistakes_HomeScreen"},
        {"progress", &txtProgress_HomeScreen, false, "txtProgress_HomeScreen"},
        {"practiseMistakes", &txtPractiseMistakes, false, "txtPractiseMistakes", "mistakesScreen"},
        {"retryMistakes", &txtRetryMistakes_ExamScreen, false, "txtRetryMistakes_ExamScreen",
         "examScreen"},
        {"chartTitle", &txtChartTitle, false, "txtChartTitle", "progressScreen"},
        {"levelsTitle", &txtLevelsTitle, false, "txtLevelsTitle", "progressScreen"}};
    for (const LabelRow& row : ControlNameRows())
        rows.push_back(row);
    return rows;
}

std::vector<LanguageController::LabelRow> LanguageController::ControlNameRows()
{
    struct Control
    {
        const char* key;
        const char* name;
        const char* part;
    };
    static constexpr Control kControls[] = {
        {"back", "buttonBack", nullptr},
        {"theory", "buttonTheory", nullptr},
        {"translate", "buttonTranslate", nullptr},
        {"share", "buttonShare", nullptr},
        {"settings", "buttonSetting", nullptr},
        {"theory", "buttonTheory_HomeScreen", nullptr},
        {"searchTopicsPlaceholder", "searchInputField", "topicScreen"},
        {"clearSearch", "buttonSearch_TopicScreen", "topicScreen"},
        {"report", "buttonReport_TestScreen", "testScreen"},
        {"requestExplanation", "buttonRequestExplanation_TestScreen", "testScreen"},
        {"translate", "buttonTranslateQuestion", "testScreen"},
        {"translate", "buttonTranslateRequirement", "testScreen"},
        {"translate", "buttonTranslateOption1", "testScreen"},
        {"translate", "buttonTranslateOption2", "testScreen"},
        {"translate", "buttonTranslateOption3", "testScreen"},
        {"translate", "buttonTranslateOption4", "testScreen"},
        {"translate", "buttonTranslateExplanation", "testScreen"},
        {"theory", "buttonTheory_Result", "testScreen"},
        {"home", "buttonQuit_Result", "testScreen"},
        {"searchFavoritesPlaceholder", "searchInputField_Favorites", "favoritescreen"},
        {"clearSearch", "buttonSearch_Favorites", "favoritescreen"},
        {"deleteAll", "clearAllButton", "favoritescreen"},
        {"report", "buttonReport_ViewFavorites", "viewFavoriteScreen"},
        {"translate", "buttonTranslateQuestion_ViewFavorites", "viewFavoriteScreen"},
        {"translate", "buttonTranslateRequirement_ViewFavorites", "viewFavoriteScreen"},
        {"translate", "buttonTranslateOption1_ViewFavorites", "viewFavoriteScreen"},
        {"translate", "buttonTranslateOption2_ViewFavorites", "viewFavoriteScreen"},
        {"translate", "buttonTranslateOption3_ViewFavorites", "viewFavoriteScreen"},
        {"translate", "buttonTranslateOption4_ViewFavorites", "viewFavoriteScreen"},
        {"translate", "buttonTranslateExplanation_ViewFavorites", "viewFavoriteScreen"},
        {"searchTheoryPlaceholder", "searchInputField_TheoryPopup", "theoryPopup"},
        {"clearSearch", "buttonSearch_TheoryPopup", "theoryPopup"},
        {"close", "buttonClose_TheoryPopup", "theoryPopup"},
        {"close", "buttonClose_TranslatePopup", "translatePopup"},
        {"close", "buttonClose_FavoritesFilterPopup", "favoritesFilterPopup"},
        {"close", "buttonClose_WelcomePopup", "welcomePopup"},
        {"close", "buttonSettingBackdrop", "settingPopup"},
        {"close", "buttonBackdrop_RandomLevels", "randomLevelsPopup"},
        {"close", "buttonBackdrop_FavoritesFilter", "favoritesFilterPopup"},
        {"close", "buttonBackdrop_TranslatePopup", "translatePopup"},
        {"textSmaller", "buttonTextSmaller_Setting", "settingPopup"},
        {"textLarger", "buttonTextLarger_Setting", "settingPopup"}};
    std::vector<LabelRow> rows;
    for (const Control& control : kControls)
        rows.push_back({control.key, &controlNames_[control.name], false, control.name,
                        control.part, &View::SetLabel});
    return rows;
}

bool LanguageController::SetLanguage()
{
    if (!ReadPack()) {
        DebugLog::Write(QStringLiteral("Language pack error: %1").arg(packError_));
        return false;
    }
    FillLabels();
    return true;
}

bool LanguageController::ReadPack()
{
    const QByteArray bytes = languageXml.toUtf8();
    if (bytes.size() > kMaxPackBytes) {
        packError_ = QStringLiteral("the pack has %1 bytes, more than the %2 a pack may have")
                         .arg(bytes.size())
                         .arg(kMaxPackBytes);
        return false;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.constData(), bytes.size());
    if (!parsed) {
        packError_ = QStringLiteral("not well-formed XML at byte %1: %2")
                         .arg(parsed.offset)
                         .arg(QString::fromUtf8(parsed.description()));
        return false;
    }
    DepthProbe probe;
    document.traverse(probe);
    if (probe.tooDeep) {
        packError_ = QStringLiteral("elements are nested more than %1 deep at byte %2")
                         .arg(kMaxElementDepth)
                         .arg(probe.tooDeep.offset_debug());
        return false;
    }
    QList<Dictionary> read;
    for (const pugi::xpath_node& match : document.select_nodes("//language")) {
        objDictionary.clear();
        for (pugi::xml_node entry : match.node().children()) {
            if (entry.type() != pugi::node_element)
                continue;
            const QString key = QString::fromUtf8(entry.name());
            if (objDictionary.contains(key)) {
                packError_ = QStringLiteral("the key \"%1\" is repeated in language %2")
                                 .arg(key)
                                 .arg(read.size() + 1);
                return false;
            }
            objDictionary.insert(key, ContentOf(entry));
        }
        read.append(objDictionary);
    }
    if (read.isEmpty()) {
        packError_ = QStringLiteral("the pack has no \"language\" element");
        return false;
    }
    languages = read;

    for (const pugi::xpath_node& match : document.select_nodes("//remindList/remind")) {
        const pugi::xml_node title = match.node().first_child();
        listRemind.append(ItemListData(ContentOf(title), ContentOf(title.next_sibling())));
    }
    listWelcomeMorning = Phrases(document, "//welcomeList/welcomeMorningList/welcomeMorning");
    listWelcomeAfternoon = Phrases(document, "//welcomeList/welcomeAfternoonList/welcomeAfternoon");
    listWelcomeEvening = Phrases(document, "//welcomeList/welcomeEveningList/welcomeEvening");
    listComplimentTrue = Phrases(document, "//complimentList/trueList/true");
    listComplimentFalse = Phrases(document, "//complimentList/falseList/false");
    listComplimentComboTrue = Phrases(document, "//complimentList/comboTrueList/comboTrue");
    listComplimentHightScore =
        Phrases(document, "//complimentList/complimentHightScoreList/complimentHightScore");
    listCongratulationGood = Phrases(document, "//congratulationList/goodList/good");
    listCongratulationBad = Phrases(document, "//congratulationList/badList/bad");
    return true;
}

void LanguageController::FillLabels()
{
    languageID = 0;
    tempAppName = languages.first().value(QStringLiteral("appName"));
    txtName_Header.SetText(tempAppName);
    // A label of a screen or popup not made yet gets its text when it is made.
    for (const LabelRow& row : LabelRows()) {
        if (!row.label->IsDeferred())
            FillLabel(row);
    }
}

void LanguageController::FillLabel(const LabelRow& row)
{
    tempStr = GetText(QString::fromLatin1(row.key));
    (row.label->*row.fill)(row.upperCase ? tempStr.toUpper() : tempStr);
}

void LanguageController::OnViewsCreated(const char* part)
{
    if (languages.isEmpty())
        return; // no pack was read: the labels keep the skin's texts
    for (const LabelRow& row : LabelRows()) {
        if (row.part && std::strcmp(row.part, part) == 0)
            FillLabel(row);
    }
}

QString LanguageController::GetText(const QString& key) const
{
    if (languageID < 0 || languageID >= languages.size())
        return QString();
    return languages.at(languageID).value(key);
}

QString LanguageController::PluralCategory(int count)
{
    // The pack's language is English: "one" for 1, "other" for every other number.
    return count == 1 ? QStringLiteral("one") : QStringLiteral("other");
}

QString LanguageController::CountWord(int count, const QString& key) const
{
    const QString category = PluralCategory(count);
    if (category != QLatin1String("other")) {
        const QString form = GetText(key + QLatin1Char('.') + category);
        if (!form.isNull())
            return form;
    }
    return GetText(key);
}

QString LanguageController::CountText(int count, const QString& key) const
{
    return QString::number(count) + QLatin1Char(' ') + CountWord(count, key);
}
