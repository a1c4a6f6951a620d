/*
 * Searches the topic names of all levels and lists the hits grouped by level. ProcessSearchTopic
 * empties the result list and calls SearchTopicsByLevel, which collects the matching IDs, adds a
 * header for each level and has the caller's addRow make the rows. The hits pass through two
 * shared lists, listTopicIDSearch and listLevelIdInListTopicIDSearch, which each search
 * overwrites. Everything works on the topics and levels already in memory, so both must be loaded
 * first.
 */
#include "ButtonTopicItem.h"
#include "TopicScreen.h"
#include "data/ItemCategoryNameSearch.h"
#include "language/LanguageController.h"
#include "shell/GameController.h"
#include "shell/Palette.h"
#include "shell/SearchField.h"

bool GameController::SearchFirstCharacterOfWords(QChar key, const QString& textInput)
{
    if (textInput.isEmpty())
        return false;
    for (qsizetype i = 0; i < textInput.size(); ++i) {
        // A word starts at the beginning or after a space: 'b' is found in "cell biology" but not
        // in "cell-biology".
        if (textInput[i] == key && (i == 0 || textInput[i - 1] == QLatin1Char(' ')))
            return true;
    }
    return false;
}

bool GameController::MatchesSearch(const QString& query, const QString& text)
{
    const QString lower = text.toLower();
    // The empty check has to come first, as query[0] needs a character. Only the text is lowered
    // here, so the query must already be in lower case. The two tests are independent: "in"
    // matches "iron ring", because "iron" starts with 'i' and "ring" contains "in", but it does
    // not match "ring" alone.
    return !query.isEmpty() && SearchFirstCharacterOfWords(query[0], lower) &&
           lower.contains(query);
}

QString GameController::SearchResultLine(int count, const QString& query)
{
    const LanguageController& language = *LanguageController::languageController;
    // The line is rich text; the query is the learner's own and must not become markup.
    const QString bold = QStringLiteral(" <b>") + query.toHtmlEscaped() + QStringLiteral("</b>");
    if (count > 0)
        return language.CountText(count, QStringLiteral("searchResultsFor")) + bold;
    return language.GetText(QStringLiteral("noSearchResultsFor")) + bold + QStringLiteral("<br>") +
           language.GetText(QStringLiteral("noSearchResultsHint"));
}

QString GameController::GetLevelNameByLevelID(int levelID) const
{
    for (const LevelItemEntity& level : myListAllLevel) {
        if (level.levelId == levelID)
            return level.levelName;
    }
    return QStringLiteral("");
}

// The ID must be one from myListAllTopic: an unknown one also gives 0, the index of the first
// topic.
int GameController::TopicIndexOf(int topicID) const
{
    for (int i = 0; i < myListAllTopic.size(); ++i) {
        if (myListAllTopic[i].topicId == topicID)
            return i;
    }
    return 0;
}

void GameController::CollectSearchHits(const QString& query, bool theoryOnly)
{
    listTopicIDSearch.clear();
    listLevelIdInListTopicIDSearch.clear();
    for (const ButtonTopicItemEntity& topic : myListAllTopic) {
        if ((theoryOnly && topic.theory.isNull()) || !MatchesSearch(query, topic.topicName))
            continue;
        listTopicIDSearch.append(topic.topicId);
        // Each level is kept once, in the order of its first hit: hits in levels 2, 1 and 2 give
        // the levels 2, 1.
        if (!listLevelIdInListTopicIDSearch.contains(topic.levelId))
            listLevelIdInListTopicIDSearch.append(topic.levelId);
    }
}

void GameController::SearchTopicsByLevel(
    SearchField& search, const QString& txtInputSearch, View list, bool theoryOnly,
    const std::function<void(const ButtonTopicItemEntity&)>& addRow)
{
    // CollectSearchHits clears these too, but only when Run calls the function below. Clearing
    // them here keeps the hits of the last search from being counted when it does not.
    listTopicIDSearch.clear();
    listLevelIdInListTopicIDSearch.clear();
    search.Run(txtInputSearch, [&](const QString& query) {
        CollectSearchHits(query, theoryOnly);
        // Each pass picks one level's hits, so they stand together under their header. The count
        // at the end is the children less the headers, so the list must start out empty: 2 levels
        // with 3 topics, one of them with theory, make 6 children and count as 4.
        for (int levelID : listLevelIdInListTopicIDSearch) {
            AddLevelHeader(list, GetLevelNameByLevelID(levelID));
            for (int topicID : listTopicIDSearch) {
                const ButtonTopicItemEntity& topic = myListAllTopic[TopicIndexOf(topicID)];
                if (topic.levelId == levelID)
                    addRow(topic);
            }
        }
        // The count line counts the rows shown: a topic may bring a row for its theory notes.
        return list.ChildCount() - int(listLevelIdInListTopicIDSearch.size());
    });
}

void GameController::DestroyListSearchTopicItem()
{
    wrapButtonTopicSearch.DestroyChildren();
}

ButtonTopicItem& GameController::AddTopicSearchRow(const ButtonTopicItemEntity& topic,
                                                   const QString& number)
{
    // Making the row sets buttonTopicItem to it, so the pointer has to be read before another row
    // is made.
    templateItemTopicSearch.Instantiate(wrapButtonTopicSearch).Attached<ButtonTopicItem>();
    ButtonTopicItem& item = *ButtonTopicItem::buttonTopicItem;
    item.txtButtonTopicNumber.SetText(number);
    item.buttonTopicID = topic.topicId;
    item.txtButtonTopicName.SetText(topic.topicName);
    item.buttonTopicName = topic.topicName;
    // Hits come from several levels, so this text names the level where the topic list shows a
    // count.
    item.txtButtonTopicInfoExam.SetText(topic.levelName);
    return item;
}

void GameController::ProcessSearchTopic(const QString& txtInputSearch)
{
    // Has to come before the search, which counts the children of this list.
    DestroyListSearchTopicItem();
    int n = 0;
    SearchTopicsByLevel(
        *TopicScreen::topicScreen, txtInputSearch, wrapButtonTopicSearch, false,
        [&](const ButtonTopicItemEntity& topic) {
            // Only hits advance the number, so a theory row between two hits leaves no gap.
            AddTopicSearchRow(topic, QString::number(++n)).IconTheory.SetActive(false);
            // A hit with theory notes gets a second, unnumbered row that opens them.
            if (CheckTheoryTopic(topic.topicId)) {
                ButtonTopicItem& theory = AddTopicSearchRow(topic, QStringLiteral(""));
                theory.IconTheory.SetActive(true);
                theory.iconArrow.SetActive(false);
                theory.imageIconTopic.SetColor(Palette::Current().accent);
                // This type makes a tap on the row open the notes instead of the exam list.
                theory.typeButtonTopic = QStringLiteral("theory");
            }
        });
    // Read after the search has filled the level list; without hits it is 0, which empties the
    // subtitle.
    TopicScreen::topicScreen->ShowSearchSpan(int(listLevelIdInListTopicIDSearch.size()));
}
