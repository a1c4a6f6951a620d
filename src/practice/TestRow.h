#pragma once

#include "data/PassMark.h"
#include "data/Table_Exam.h"
#include "platform/View.h"

#include <QHash>
#include <QList>
#include <QString>
#include <exception>

// The colour of a score on either side of the pass mark.
Rgba PassColour(bool passed);

// A test as its list names it: its own name from the course, or "Test N" for the test at
// `position` when it has none.
QString TestName(const QString& ownName, int position);
// The name of the exam at `position` of its topic's list.
QString NameOfExam(const Table_Exam& exam, int position);

// What an exam row and a mixed-test row have in common, under one set of names: a row class
// hands out its own views and fields here (ButtonExamItem::Row), so the two lists number, name,
// score and choose their rows with one piece of code. It refers to the row; it owns nothing.
class TestRow
{
public:
    // Row `position` of its list: the number position + 1, the name (TestName) and the
    // question count.
    void Show(int position, const QString& ownName, int testID, int testStatus,
              int questions) const;
    // The stored right and wrong counts, the percentage and the ring in the pass colour.
    void ShowScore(int count, int score) const;
    // Hands the row over to the working state as the test to take.
    void Choose(int& chosenID, int& chosenNumber, QString& chosenName) const;

    View &txtNumber, &txtName, &txtCount, &objectScoreItem, &imageIconPercent, &txtScore,
        &txtCountTrue, &txtCountFalse;
    QString& name;
    int& id;
    int& index;
    int& status;
};

// Builds a test list below rows already removed: one row per test, in table order. For test p,
// makeRow(p) makes the row at position p and returns it; the row is shown with nameOf(test),
// the test's id, status and question count, and the id is appended to `ids`, the list the result
// screen walks for the next test. showStored(p, id) shows the test's stored result and returns
// false when there is none; the row then gets showNotTaken(p) — so does a row whose stored result
// cannot be read or shown, and the build goes on with the next row.
template <typename Test, typename NameOf, typename MakeRow, typename ShowStored,
          typename ShowNotTaken>
void BuildTestRows(const QList<Test>& tests, NameOf nameOf, int Test::*id, int Test::*status,
                   const QHash<int, int>& questionCounts, QList<int>& ids, MakeRow makeRow,
                   ShowStored showStored, ShowNotTaken showNotTaken)
{
    ids.clear();
    for (int p = 0; p < tests.size(); ++p) {
        const int testID = tests[p].*id;
        makeRow(p).Show(p, nameOf(tests[p]), testID, tests[p].*status,
                        questionCounts.value(testID));
        ids.append(testID);
        try {
            if (!showStored(p, testID))
                showNotTaken(p);
        } catch (const std::exception&) {
            showNotTaken(p);
        }
    }
}

// The test after row `index` of a list built by BuildTestRows: its id in `nextID` and true, or
// -1 and false after the last row.
inline bool NextTestID(const QList<int>& ids, int index, int& nextID)
{
    const bool hasNext = index < ids.size() - 1;
    nextID = hasNext ? ids[index + 1] : -1;
    return hasNext;
}
