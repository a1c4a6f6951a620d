/*
 * Names, numbers, scores and hands over the rows of the test lists. Everything goes through the
 * references a TestRow holds, so Choose passes on the id, index and name that Show stored in the
 * row.
 */
#include "TestRow.h"

#include "language/LanguageController.h"
#include "shell/Palette.h"

Rgba PassColour(bool passed)
{
    return passed ? Palette::Current().accent : Palette::Current().warningStrong;
}

QString TestName(const QString& ownName, int position)
{
    if (!ownName.isEmpty())
        return ownName;
    return LanguageController::Text("exercise") + QLatin1Char(' ') + QString::number(position + 1);
}

QString NameOfExam(const Table_Exam& exam, int position)
{
    // The course stores exam names as plain text.
    return TestName(exam.ExamName, position);
}

void TestRow::Show(int position, const QString& ownName, int testID, int testStatus,
                   int questions) const
{
    // These write to the row behind the references, which is why the method can be const.
    index = position;
    name = TestName(ownName, position);
    id = testID;
    status = testStatus;
    txtNumber.SetText(QString::number(position + 1));
    txtName.SetText(name);
    txtCount.SetText(LanguageController::Count(questions, "questions"));
}

void TestRow::ShowScore(int count, int score) const
{
    objectScoreItem.SetActive(true);
    imageIconPercent.SetActive(true);
    txtCountTrue.SetText(QString::number(score));
    txtCountFalse.SetText(QString::number(count - score));
    const float ratio = float(score) / float(count);
    // The percentage is cut, not rounded: 2 right of 3 shows 66%, while the ring is filled to the
    // full ratio. The count has to be above zero, as it is the divisor.
    txtScore.SetText(QString::number(int(ratio * 100.0f)) + QLatin1Char('%'));
    imageIconPercent.SetFillAmount(ratio);
    imageIconPercent.SetColor(PassColour(Passed(count, score)));
}

void TestRow::Choose(int& chosenID, int& chosenNumber, QString& chosenName) const
{
    chosenID = id;
    chosenNumber = index;
    chosenName = name;
}
