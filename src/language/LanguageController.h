#pragma once

#include "data/ItemListData.h"
#include "platform/InstanceSlot.h"
#include "platform/View.h"
#include "platform/ViewWiring.h"
#include "shell/Controller.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <map>
#include <string>
#include <vector>

// Every interface text comes from one XML language pack, read once when the controller is
// created. The first "language" element is the current language; GetText looks keys up in it
// and gives no text (a null string) for a key it lacks. The phrase lists are read from the
// whole document by XPath.
//
//     LanguageController::languageController->GetText("questions")   // "questions"
class LanguageController : public Controller
{
public:
    using Dictionary = QHash<QString, QString>;

    // `languageXml` is the text of the pack.
    explicit LanguageController(QString languageXml);
    LanguageController(const LanguageController&) = delete;
    LanguageController& operator=(const LanguageController&) = delete;

    static LanguageController* languageController;
    InstanceSlot<LanguageController> slot_{languageController, this};

    const char* Name() const override { return "LanguageController"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    // The pack is read when the controller is created, before any screen is shown.
    void OnCreate() override { SetLanguage(); }
    // The labels of a screen or popup just made get their texts.
    void OnViewsCreated(const char* part) override;
    // Reads the pack and fills the labels. A broken pack is reported in the log; the labels then
    // keep the texts the skin was built with. Returns whether the pack was sound.
    bool SetLanguage();
    QString GetText(const QString& key) const;
    // GetText on the app's one controller.
    static QString Text(const char* key)
    {
        return languageController->GetText(QString::fromLatin1(key));
    }
    // A count, one space and the word it counts in the form its number takes:
    // CountText(1, "questions") is "1 question", CountText(2, "questions") "2 questions".
    // The pack holds the forms of a word under its key with the CLDR plural category appended
    // ("questions.one"; later languages add "questions.few", "questions.many"); the key alone is
    // the "other" form and stands in for any form the pack lacks. Which category a number falls
    // in is PluralCategory's business, so a language with more forms changes no caller.
    QString CountText(int count, const QString& key) const;
    // The counted word alone, for a label shown beside its number.
    QString CountWord(int count, const QString& key) const;
    // CountText on the app's one controller.
    static QString Count(int count, const char* key)
    {
        return languageController->CountText(count, QString::fromLatin1(key));
    }
    // Why the pack was not read; empty when it was.
    QString PackError() const { return packError_; }

    QString languageXml;
    View txtName_Header, txtRandomTest_HomeScreen, txtRandomTestDescription_HomeScreen,
        txtFavorites_HomeScreen, txtFavoriteDescription_HomeScreen,
        txtEmptyFavorites_FavoritesScreen, txtNext_TestScreen, txtPrev_TestScreen,
        txtExplanation_TestScreen, txtCorrect_ResultScreen, txtInCorrect_ResultScreen,
        txtReplay_ResultScreen, txtNextExercise_ResultScreen, txtPullToRefresh_FavoriteScreen,
        txtRateUs, txtShare, txtMore, txtAboutTitle, txtAboutText, txtSendFeedback,
        txtTranslate_TranslatePopup, txtNo, txtYes, txtRate, txtLater, txtNever, txtRateTitle,
        txtRateContent, txtYesShowAd, txtTitle_TheoryPopup, txtPrev_ViewFavorites,
        txtNext_ViewFavorites;
    View txtConfirmTitle, txtConfirmContent;

    QList<Dictionary> languages;
    Dictionary objDictionary;
    QList<ItemListData> listRemind;
    QStringList listWelcomeMorning, listWelcomeAfternoon, listWelcomeEvening;
    QStringList listComplimentTrue, listComplimentFalse, listComplimentComboTrue,
        listComplimentHightScore;
    QStringList listCongratulationGood, listCongratulationBad;
    int languageID = 0;
    QString tempStr;
    QString tempAppName;

private:
    struct LabelRow
    {
        const char* key;
        View* label;
        bool upperCase;
        const char* name;
        // The screen or popup made when first needed that holds the label; none: the frame.
        const char* part = nullptr;
        // What the text fills: a label's text, or a button's or field's name (View::SetLabel).
        void (View::*fill)(const QString&) = &View::SetText;
    };
    bool ReadPack();
    static QString PluralCategory(int count);
    void FillLabels();
    void FillLabel(const LabelRow& row);
    std::vector<LabelRow> LabelRows();
    // The rows of the buttons that show only a picture and of the search fields.
    std::vector<LabelRow> ControlNameRows();

    QString packError_;
    // The views that ControlNameRows names, by their view names.
    std::map<std::string, View> controlNames_;
};
