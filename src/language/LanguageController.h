#pragma once

#include "data/ItemListData.h"
#include "platform/InstanceSlot.h"
#include "shell/Controller.h"
#include "shell/KeptLabel.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <functional>
#include <vector>

class Device;
class PreferenceStore;
namespace pugi {
class xml_node;
}

// Every interface text comes from one XML language pack, read once when the controller is
// created. The pack holds one "language" element per interface language, English first, each
// with its code, its own name and its reading direction, its keys and its phrase lists:
//
//     <language code="de" name="Deutsch" dir="ltr"><next>Weiter</next>…<remindList>…</language>
//
// The current language is the one the learner chose in the settings, else the device's when
// the pack has it, else the first. GetText looks a key up in it, then in the first language,
// and gives no text (a null string) for a key neither has. An older pack, whose first language
// has no code, is read as it always was: its phrase lists from the whole document.
//
//     LanguageController::languageController->GetText("questions")   // "questions"
//     LanguageController::languageController->ChooseLanguage("de");  // every label in German
class LanguageController : public Controller
{
public:
    using Dictionary = QHash<QString, QString>;
    // What the settings list: a language's code and its own name.
    struct Choice
    {
        QString code, name;
    };

    // `languageXml` is the text of the pack; the learner's choice is kept in `preferences` and
    // the device's language read from `device` (either may be null: the first language then).
    explicit LanguageController(QString languageXml, PreferenceStore* preferences = nullptr,
                                const Device* device = nullptr);
    LanguageController(const LanguageController&) = delete;
    LanguageController& operator=(const LanguageController&) = delete;

    static LanguageController* languageController;
    InstanceSlot<LanguageController> slot_{languageController, this};

    const char* Name() const override { return "LanguageController"; }
    // The pack is read when the controller is created, before any screen is shown.
    void OnCreate() override;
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

    // The languages the learner can choose, in pack order.
    QList<Choice> Choices() const;
    QString CurrentCode() const;
    // The current language's conventions, for dates and month names.
    QLocale Locale() const;
    bool IsRightToLeft() const;
    // Makes `code` the current language at once and keeps the choice; false (and no change)
    // when the pack has no such language.
    bool ChooseLanguage(const QString& code);
    using Label = KeptLabel;
    // Fills the labels now and again after each change of language, before the listeners run;
    // while no pack is read they keep the skin's texts. A screen or popup made when first needed
    // hands its labels over once its views are made.
    void KeepFilled(std::vector<Label> labels);
    // Runs after each change of language, once every kept label is refilled.
    void OnLanguageChanged(std::function<void()> listener);
    // The pack language a device locale ("pt_BR", "zh_Hans_CN", "de") stands for, or -1.
    int LanguageForLocale(const QString& locale) const;
    // What language `code` lacks of the first: keys ("key next"), phrase lists ("list
    // welcomeMorning") and the plural forms its numbers take ("plural questions.few").
    QStringList MissingTexts(const QString& code) const;
    // The CLDR plural categories (besides "other") the integers take in language `code`.
    static QStringList PluralCategories(const QString& code);
    // The CLDR plural category of `count` in language `code`: "zero", "one", "two", "few",
    // "many" or "other".
    static QString PluralCategory(const QString& code, int count);

    QString languageXml;

    QList<Dictionary> languages;
    Dictionary objDictionary;
    QList<ItemListData> listRemind;
    QStringList listWelcomeMorning, listWelcomeAfternoon, listWelcomeEvening;
    QStringList listComplimentTrue, listComplimentFalse, listComplimentComboTrue,
        listComplimentHightScore;
    QStringList listCongratulationGood, listCongratulationBad;
    int languageID = 0;

private:
    struct PhraseLists
    {
        QList<ItemListData> remind;
        QStringList welcomeMorning, welcomeAfternoon, welcomeEvening;
        QStringList complimentTrue, complimentFalse, complimentComboTrue, complimentHightScore;
        QStringList congratulationGood, congratulationBad;
        // How many entries each list has, by name.
        QList<QPair<QString, qsizetype>> Sizes() const;
    };
    // What the pack says of a language besides its keys.
    struct LanguageInfo
    {
        QString code, name;
        bool rightToLeft = false;
        PhraseLists phrases;
    };
    bool ReadPack();
    static PhraseLists ReadPhrases(const pugi::xml_node& scope);
    int StartLanguage() const;
    void ApplyLanguage();
    void FillLabels();
    void FillLabel(const Label& label) const;

    QString packError_;
    std::vector<Label> keptLabels_;
    PreferenceStore* preferences_;
    const Device* device_;
    // Beside `languages`, index for index.
    QList<LanguageInfo> infos_;
    std::vector<std::function<void()>> languageListeners_;
};
