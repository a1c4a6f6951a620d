/*
 * Turns the XML pack into one dictionary and one LanguageInfo per language, then answers text,
 * phrase and plural lookups for the current one. ReadPack fills `languages` and `infos_` side by
 * side, and languageID indexes both, so they have to be replaced together. SetLanguage and
 * ChooseLanguage set languageID and then call ApplyLanguage, which copies the phrase lists into
 * the public members and refills the kept labels. The first language is the fallback for lookups
 * and the yardstick for MissingTexts.
 */
#include "LanguageController.h"

#include "data/Settings.h"
#include "platform/DebugLog.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"

#include <QRegularExpression>
#include <cstring>
#include <pugixml.hpp>
#include <stdexcept>

// Starts null, and the header's Text and Count go straight through it, so a controller must exist
// before they are called.
LanguageController* LanguageController::languageController = nullptr;

namespace {
// The pack is a few kilobytes of texts a few elements deep; far larger or deeper is not a pack,
// and reading it would take the app's memory and stack.
constexpr qsizetype kMaxPackBytes = 4 * 1024 * 1024;
// Children of a language with these names are lists, not keys, so ReadPack keeps them out of the
// dictionary. A new kind of list needs its name here and its own lines in ReadPhrases, Sizes and
// ApplyLanguage.
const char* const kPhraseListNames[] = {"remindList", "welcomeList", "complimentList",
                                        "congratulationList"};
// The walker counts the root element as depth 0, so depths 0 to 63 pass and an element at depth 64
// is refused.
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
        // Returning false ends the traversal, so tooDeep keeps the first offender and its offset
        // can be reported.
        return !tooDeep;
    }
    pugi::xml_node tooDeep;
};

// The concatenated text of all descendants, entities decoded, not trimmed.
QString ContentOf(const pugi::xml_node& node)
{
    // Recurses once per element level, which is why ReadPack checks the depth first. `Hi
    // <b>you</b>!` gives "Hi you!", and a null node has no children and gives an empty text.
    QString text;
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += QString::fromUtf8(child.value());
        else if (child.type() == pugi::node_element)
            text += ContentOf(child);
    }
    return text;
}

bool IsPhraseList(const char* name)
{
    for (const char* list : kPhraseListNames) {
        if (std::strcmp(list, name) == 0)
            return true;
    }
    return false;
}

// How the integers fall into CLDR plural categories, by language.
enum class PluralRule
{
    OneForOne,       // one: 1
    OneForZeroToOne, // one: 0 and 1
    EastSlavic,      // one: 1, 21, 31…; few: 2–4, 22–24…; many: the rest
    Polish,          // one: 1; few: 2–4, 22–24…; many: the rest
    Arabic,          // zero, one, two; few: 3–10, 103–110…; many: 11–99, 111–199…
    OtherOnly,
};

PluralRule RuleOf(const QString& code)
{
    // Only the part before the first hyphen picks the rule, so "ru-RU" counts like "ru". A bare
    // "pt" is taken as Brazilian, since "pt-PT" alone is excepted.
    const QString language = code.section(QLatin1Char('-'), 0, 0).toLower();
    // Brazilian Portuguese counts 0 as one; Portugal's does not.
    const bool brazilian = language == QLatin1String("pt") &&
                           code.compare(QLatin1String("pt-PT"), Qt::CaseInsensitive) != 0;
    if (language == QLatin1String("fr") || brazilian || language == QLatin1String("fa") ||
        language == QLatin1String("hi") || language == QLatin1String("bn"))
        return PluralRule::OneForZeroToOne;
    if (language == QLatin1String("ru") || language == QLatin1String("uk"))
        return PluralRule::EastSlavic;
    if (language == QLatin1String("pl"))
        return PluralRule::Polish;
    if (language == QLatin1String("ar"))
        return PluralRule::Arabic;
    for (const char* none : {"id", "vi", "th", "zh", "ja", "ko"}) {
        if (language == QLatin1String(none))
            return PluralRule::OtherOnly;
    }
    // Languages not named above, and an empty code, count like English.
    return PluralRule::OneForOne;
}
} // namespace

LanguageController::LanguageController(QString xml, PreferenceStore* preferences,
                                       const Device* device)
    : languageXml(std::move(xml)), preferences_(preferences), device_(device)
{
}

void LanguageController::OnCreate()
{
    SetLanguage();
}

bool LanguageController::SetLanguage()
{
    if (!ReadPack()) {
        DebugLog::Write(QStringLiteral("Language pack error: %1").arg(packError_));
        return false;
    }
    // StartLanguage searches infos_ and ApplyLanguage indexes it, so both have to follow a
    // successful ReadPack. The change listeners are not run here, only by ChooseLanguage.
    languageID = StartLanguage();
    ApplyLanguage();
    return true;
}

// Checks size, then syntax, then depth, and only then collects texts. Results gather in local
// lists until the end, so a pack refused halfway leaves `languages` and `infos_` as they were.
bool LanguageController::ReadPack()
{
    const QByteArray bytes = languageXml.toUtf8();
    // Measured in UTF-8 bytes, not QString characters, and before parsing, so an oversized pack
    // never becomes a node tree.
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
    // Must come before any call of ContentOf, whose recursion is as deep as the elements are
    // nested.
    DepthProbe probe;
    document.traverse(probe);
    if (probe.tooDeep) {
        packError_ = QStringLiteral("elements are nested more than %1 deep at byte %2")
                         .arg(kMaxElementDepth)
                         .arg(probe.tooDeep.offset_debug());
        return false;
    }
    // Finds "language" elements at any depth. The first one's code attribute, even an empty one,
    // decides for the whole pack whether phrase lists are read per language or once for all.
    const pugi::xpath_node_set found = document.select_nodes("//language");
    // A pack whose first language has no code keeps its phrase lists anywhere in the document.
    const bool coded = !found.empty() && found.first().node().attribute("code");
    QList<Dictionary> read;
    QList<LanguageInfo> infos;
    for (const pugi::xpath_node& match : found) {
        const pugi::xml_node language = match.node();
        // The dictionary is reused from language to language. Without clearing it, the previous
        // language's keys would carry over and be reported as repeated.
        objDictionary.clear();
        for (pugi::xml_node entry : language.children()) {
            if (entry.type() != pugi::node_element || IsPhraseList(entry.name()))
                continue;
            const QString key = QString::fromUtf8(entry.name());
            // QHash::insert would silently replace the earlier text, so a repeated key refuses the
            // whole pack instead. The number reported counts from 1: with one language already
            // read, size() + 1 is 2.
            if (objDictionary.contains(key)) {
                packError_ = QStringLiteral("the key \"%1\" is repeated in language %2")
                                 .arg(key)
                                 .arg(read.size() + 1);
                return false;
            }
            objDictionary.insert(key, ContentOf(entry));
        }
        read.append(objDictionary);
        LanguageInfo info;
        info.code = QString::fromUtf8(language.attribute("code").value());
        info.name = QString::fromUtf8(language.attribute("name").value());
        // Without a dir attribute the value is an empty string, which leaves the language left to
        // right.
        info.rightToLeft = QString::fromUtf8(language.attribute("dir").value())
                               .compare(QLatin1String("rtl"), Qt::CaseInsensitive) == 0;
        if (coded)
            info.phrases = ReadPhrases(language);
        infos.append(info);
    }
    // Past this check there is at least one language, which ApplyLanguage relies on when it calls
    // first().
    if (read.isEmpty()) {
        packError_ = QStringLiteral("the pack has no \"language\" element");
        return false;
    }
    if (!coded) {
        const PhraseLists everywhere = ReadPhrases(document);
        for (LanguageInfo& info : infos)
            info.phrases = everywhere;
    }
    languages = read;
    infos_ = infos;
    return true;
}

LanguageController::PhraseLists LanguageController::ReadPhrases(const pugi::xml_node& scope)
{
    // From the document node the paths search the whole document; from a language, only it.
    const QByteArray from = scope.type() == pugi::node_document ? "//" : "";
    // For the document the path becomes "//welcomeList/…" and matches at any depth. For a language
    // it stays relative, so only lists directly under that element are found.
    const auto phrases = [&](const char* path) {
        QStringList read;
        for (const pugi::xpath_node& match : scope.select_nodes((from + path).constData()))
            read << ContentOf(match.node());
        return read;
    };
    PhraseLists lists;
    for (const pugi::xpath_node& match :
         scope.select_nodes((from + "remindList/remind").constData())) {
        // Position counts here, not element names: the first child is the title and the next one
        // the second text. An absent child is a null node and reads as an empty text.
        const pugi::xml_node title = match.node().first_child();
        lists.remind.append(ItemListData(ContentOf(title), ContentOf(title.next_sibling())));
    }
    lists.welcomeMorning = phrases("welcomeList/welcomeMorningList/welcomeMorning");
    lists.welcomeAfternoon = phrases("welcomeList/welcomeAfternoonList/welcomeAfternoon");
    lists.welcomeEvening = phrases("welcomeList/welcomeEveningList/welcomeEvening");
    lists.complimentTrue = phrases("complimentList/trueList/true");
    lists.complimentFalse = phrases("complimentList/falseList/false");
    lists.complimentComboTrue = phrases("complimentList/comboTrueList/comboTrue");
    lists.complimentHightScore =
        phrases("complimentList/complimentHightScoreList/complimentHightScore");
    lists.congratulationGood = phrases("congratulationList/goodList/good");
    lists.congratulationBad = phrases("congratulationList/badList/bad");
    return lists;
}

QList<QPair<QString, qsizetype>> LanguageController::PhraseLists::Sizes() const
{
    // The order is fixed, because MissingTexts compares two languages' sizes by index.
    return {{QStringLiteral("remind"), remind.size()},
            {QStringLiteral("welcomeMorning"), welcomeMorning.size()},
            {QStringLiteral("welcomeAfternoon"), welcomeAfternoon.size()},
            {QStringLiteral("welcomeEvening"), welcomeEvening.size()},
            {QStringLiteral("complimentTrue"), complimentTrue.size()},
            {QStringLiteral("complimentFalse"), complimentFalse.size()},
            {QStringLiteral("complimentComboTrue"), complimentComboTrue.size()},
            {QStringLiteral("complimentHightScore"), complimentHightScore.size()},
            {QStringLiteral("congratulationGood"), congratulationGood.size()},
            {QStringLiteral("congratulationBad"), congratulationBad.size()}};
}

QStringList LanguageController::MissingTexts(const QString& code) const
{
    int index = -1;
    for (int i = 0; i < infos_.size() && index < 0; ++i)
        index = infos_[i].code == code ? i : -1;
    // An unknown code gives this single entry. It also covers an empty pack, so the first() calls
    // below have something to return.
    if (index < 0)
        return {QStringLiteral("language ") + code};
    const Dictionary& first = languages.first();
    const Dictionary& own = languages.at(index);
    QStringList missing;
    const QString one = QStringLiteral(".one");
    for (auto it = first.constBegin(); it != first.constEnd(); ++it) {
        // With "questions" in the first language, "questions.one" is skipped here. A key that ends
        // in ".one" but has no base word is checked like any other.
        const QString& key = it.key();
        // A counted word's forms are the ones its language's numbers take, checked below.
        if (key.endsWith(one) && first.contains(key.chopped(one.size())))
            continue;
        if (!own.contains(key))
            missing << QStringLiteral("key ") + key;
        // A ".one" form in the first language marks the word as counted. Russian then needs
        // "questions.one", "questions.few" and "questions.many", while Japanese needs none of
        // them.
        if (!first.contains(key + one))
            continue;
        for (const QString& category : PluralCategories(code)) {
            if (!own.contains(key + QLatin1Char('.') + category))
                missing << QStringLiteral("plural %1.%2").arg(key, category);
        }
    }
    const auto firstSizes = infos_.first().phrases.Sizes();
    const auto ownSizes = infos_[index].phrases.Sizes();
    // Only an empty list is reported. One phrase against the first language's five passes, as
    // ApplyLanguage would use that one phrase.
    for (int i = 0; i < firstSizes.size(); ++i) {
        if (firstSizes[i].second > 0 && ownSizes[i].second == 0)
            missing << QStringLiteral("list ") + firstSizes[i].first;
    }
    // QHash iterates in no fixed order, so sorting gives the same report each time.
    missing.sort();
    return missing;
}

int LanguageController::StartLanguage() const
{
    if (preferences_) {
        const QString chosen = preferences_->Get(Settings::InterfaceLanguage);
        for (int i = 0; i < infos_.size(); ++i) {
            // An empty choice must not match a language without a code. A saved code the pack does
            // not have falls through to the device's language.
            if (!chosen.isEmpty() && infos_[i].code == chosen)
                return i;
        }
    }
    const int device = device_ ? LanguageForLocale(device_->LocaleName()) : -1;
    return device >= 0 ? device : 0;
}

int LanguageController::LanguageForLocale(const QString& locale) const
{
    // "pt_BR.UTF-8@euro" is pt-BR; the parts after the language are a script and a region.
    const QStringList parts =
        locale.section(QLatin1Char('.'), 0, 0)
            .section(QLatin1Char('@'), 0, 0)
            .split(QRegularExpression(QStringLiteral("[-_]")), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return -1;
    const QString language = parts.first();
    // Tags run from most to least specific: "zh_Hans_CN" gives "zh-Hans-CN", "zh-Hans", "zh-CN"
    // and "zh", so a script is tried before a region.
    QStringList tags{parts.join(QLatin1Char('-'))};
    for (const QString& part : parts.mid(1))
        tags << language + QLatin1Char('-') + part;
    tags << language;
    const auto find = [this](const auto& matches) {
        for (int i = 0; i < infos_.size(); ++i) {
            if (!infos_[i].code.isEmpty() && matches(infos_[i].code))
                return i;
        }
        return -1;
    };
    // Tags are the outer loop, so a more specific tag wins over a language that merely stands
    // earlier in the pack.
    for (const QString& tag : tags) {
        const int exact = find(
            [&tag](const QString& code) { return code.compare(tag, Qt::CaseInsensitive) == 0; });
        if (exact >= 0)
            return exact;
    }
    // A region or script the pack lacks: the pack's variant of the same language (pt_PT reads
    // pt-BR, zh_CN reads zh-Hans).
    return find([&language](const QString& code) {
        return code.section(QLatin1Char('-'), 0, 0).compare(language, Qt::CaseInsensitive) == 0;
    });
}

QList<LanguageController::Choice> LanguageController::Choices() const
{
    QList<Choice> choices;
    for (const LanguageInfo& info : infos_) {
        // Languages without a code are left out, since ChooseLanguage cannot select them. A place
        // in this list may therefore differ from languageID.
        if (!info.code.isEmpty())
            choices.append({info.code, info.name.isEmpty() ? info.code : info.name});
    }
    return choices;
}

QString LanguageController::CurrentCode() const
{
    // value() gives a default LanguageInfo when no pack is read, so the code is empty then and
    // Locale() falls back to the C locale.
    return infos_.value(languageID).code;
}

QLocale LanguageController::Locale() const
{
    return QLocale(CurrentCode());
}

bool LanguageController::IsRightToLeft() const
{
    return infos_.value(languageID).rightToLeft;
}

bool LanguageController::ChooseLanguage(const QString& code)
{
    for (int i = 0; i < infos_.size(); ++i) {
        if (code.isEmpty() || infos_[i].code != code)
            continue;
        // The index is set first because ApplyLanguage reads it, and listeners run last so that
        // they see the new lists and labels. Choosing the current language again goes through all
        // of this too.
        languageID = i;
        if (preferences_)
            preferences_->Set(Settings::InterfaceLanguage, code);
        ApplyLanguage();
        for (const auto& listener : languageListeners_)
            listener();
        return true;
    }
    return false;
}

void LanguageController::OnLanguageChanged(std::function<void()> listener)
{
    languageListeners_.push_back(std::move(listener));
}

void LanguageController::ApplyLanguage()
{
    // A list the language lacks is the first language's.
    const PhraseLists& own = infos_[languageID].phrases;
    const PhraseLists& first = infos_.first().phrases;
    // A list is taken whole from one language, never merged: a single phrase of its own is enough
    // to shut out the first language's list.
    const auto pick = [](const auto& mine, const auto& fallback) {
        return mine.isEmpty() ? fallback : mine;
    };
    listRemind = pick(own.remind, first.remind);
    listWelcomeMorning = pick(own.welcomeMorning, first.welcomeMorning);
    listWelcomeAfternoon = pick(own.welcomeAfternoon, first.welcomeAfternoon);
    listWelcomeEvening = pick(own.welcomeEvening, first.welcomeEvening);
    listComplimentTrue = pick(own.complimentTrue, first.complimentTrue);
    listComplimentFalse = pick(own.complimentFalse, first.complimentFalse);
    listComplimentComboTrue = pick(own.complimentComboTrue, first.complimentComboTrue);
    listComplimentHightScore = pick(own.complimentHightScore, first.complimentHightScore);
    listCongratulationGood = pick(own.congratulationGood, first.congratulationGood);
    listCongratulationBad = pick(own.congratulationBad, first.congratulationBad);
    FillLabels();
}

void LanguageController::FillLabels()
{
    for (const Label& label : keptLabels_)
        FillLabel(label);
}

void LanguageController::FillLabel(const Label& label) const
{
    // A key found in neither language gives a null string, which replaces whatever text the view
    // had.
    const QString text = GetText(QString::fromLatin1(label.key));
    switch (label.fill) {
    case Label::Text:
        label.view->SetText(text);
        break;
    case Label::UpperCase:
        label.view->SetText(text.toUpper());
        break;
    case Label::ControlName:
        label.view->SetLabel(text);
        break;
    }
}

void LanguageController::KeepFilled(std::vector<Label> labels)
{
    // Labels are kept even before a pack is read, so a later SetLanguage fills them. Filling them
    // now would overwrite the skin's texts with null strings. The views are reached again at each
    // change, so they must outlive their labels here.
    for (const Label& label : labels) {
        if (!languages.isEmpty())
            FillLabel(label);
        keptLabels_.push_back(label);
    }
}

QString LanguageController::GetText(const QString& key) const
{
    // Also catches an empty `languages`, where languageID is 0, so first() below has an entry.
    if (languageID < 0 || languageID >= languages.size())
        return QString();
    const Dictionary& current = languages.at(languageID);
    const auto found = current.constFind(key);
    // A key that is present with an empty text counts as found and does not fall back.
    return found != current.constEnd() ? *found : languages.first().value(key);
}

QStringList LanguageController::PluralCategories(const QString& code)
{
    // Has to agree with PluralCategory: MissingTexts asks for the forms listed here, while
    // CountWord looks up the ones named there.
    switch (RuleOf(code)) {
    case PluralRule::OneForOne:
    case PluralRule::OneForZeroToOne:
        return {QStringLiteral("one")};
    case PluralRule::EastSlavic:
    case PluralRule::Polish:
        return {QStringLiteral("one"), QStringLiteral("few"), QStringLiteral("many")};
    case PluralRule::Arabic:
        return {QStringLiteral("zero"), QStringLiteral("one"), QStringLiteral("two"),
                QStringLiteral("few"), QStringLiteral("many")};
    case PluralRule::OtherOnly:
        break;
    }
    return {};
}

QString LanguageController::PluralCategory(const QString& code, int count)
{
    // The sign is dropped, so -1 takes the same form as 1.
    const int n = count < 0 ? -count : count;
    const int mod10 = n % 10;
    const int mod100 = n % 100;
    // 22 ends in 2 and passes, but 12 and 112 have mod100 equal to 12 and do not: the teens take
    // "many".
    const bool fewEnding = mod10 >= 2 && mod10 <= 4 && (mod100 < 12 || mod100 > 14);
    const char* category = "other";
    switch (RuleOf(code)) {
    case PluralRule::OneForOne:
        category = n == 1 ? "one" : "other";
        break;
    case PluralRule::OneForZeroToOne:
        category = n <= 1 ? "one" : "other";
        break;
    case PluralRule::EastSlavic:
        // 21 is "one", 11 is "many" because of its mod100, 3 is "few" and 5 is "many". Polish
        // below keeps "one" for 1 itself, so 21 is "many" there.
        category = mod10 == 1 && mod100 != 11 ? "one" : fewEnding ? "few" : "many";
        break;
    case PluralRule::Polish:
        category = n == 1 ? "one" : fewEnding ? "few" : "many";
        break;
    case PluralRule::Arabic:
        // The first three cases test the whole number and the others its last two digits: 103 is
        // "few", 111 is "many", and 100 to 102 fall through to "other".
        category = n == 0                        ? "zero"
                   : n == 1                      ? "one"
                   : n == 2                      ? "two"
                   : mod100 >= 3 && mod100 <= 10 ? "few"
                   : mod100 >= 11                ? "many"
                                                 : "other";
        break;
    case PluralRule::OtherOnly:
        break;
    }
    return QString::fromLatin1(category);
}

QString LanguageController::CountWord(int count, const QString& key) const
{
    if (languages.isEmpty())
        return QString();
    // Every form from one language: the current one when it has the word, else the first,
    // so a number never meets another language's grammar.
    const int id = languages.value(languageID).contains(key) ? languageID : 0;
    const Dictionary& words = languages.at(id);
    // The category follows the language the word came from. If Russian is current but lacks the
    // word, 21 is judged by the first language's rule, which for English gives "other" and the
    // bare key.
    const QString category = PluralCategory(infos_.value(id).code, count);
    if (category != QLatin1String("other")) {
        const auto form = words.constFind(key + QLatin1Char('.') + category);
        if (form != words.constEnd())
            return *form;
    }
    return words.value(key);
}

QString LanguageController::CountText(int count, const QString& key) const
{
    // QString::number puts in no thousands separators, so 1200 stays "1200". An unknown key leaves
    // the number and the space.
    return QString::number(count) + QLatin1Char(' ') + CountWord(count, key);
}
