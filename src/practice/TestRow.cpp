#include "TestRow.h"

#include "language/LanguageController.h"

void TestRow::Show(int position, int testID, int testStatus, int questions) const
{
    numb = position;
    name = LanguageController::Text("exercise") + QLatin1Char(' ') + QString::number(position + 1);
    id = testID;
    status = testStatus;
    txtNumb.SetText(QString::number(position + 1));
    txtName.SetText(name);
    txtCount.SetText(LanguageController::Count(questions, "questions"));
}

float TestRow::ShowScore(int count, int score) const
{
    objectScoreItem.SetActive(true);
    imageIconPercent.SetActive(true);
    txtCountTrue.SetText(QString::number(score));
    txtCountFalse.SetText(QString::number(count - score));
    const float ratio = float(score) / float(count);
    txtScore.SetText(QString::number(int(ratio * 100.0f)) + QLatin1Char('%'));
    imageIconPercent.SetFillAmount(ratio);
    return ratio;
}

void TestRow::Choose(int& tempID, int& tempNumb, QString& tempName, int& tempIDChoosed) const
{
    tempID = id;
    tempNumb = numb;
    tempName = name;
    tempIDChoosed = id;
}
