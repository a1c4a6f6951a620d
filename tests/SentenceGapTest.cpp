/*
 * Runs a table of question and option pairs through SentenceGap::Completed and compares the bold,
 * escaped sentence, or the null string that stands for a question without a completion.
 */
#include "practice/SentenceGap.h"

#include <gtest/gtest.h>

TEST(SentenceGap, FillsEachGapWithItsPartOfTheOptionOrLeavesTheQuestion)
{
    struct Case
    {
        const char* question;
        const char* option;
        const char* completed; // null: left as written
    };
    // The number of parts decides the outcome: "There's ... It's" has two parts for two gaps, so
    // they are used in order, while "a ... b ... c" has three for two gaps and gives null.
    const Case cases[] = {
        {"My brother ___ a doctor.", "is", "My brother <b>is</b> a doctor."},
        {"___ you tired?", "Are", "<b>Are</b> you tired?"},
        {"'Do you like pizza?' '___'", "Yes, I do.", "'Do you like pizza?' '<b>Yes, I do.</b>'"},
        // One option for two gaps fills both; parts fill the gaps in turn.
        {"'___ she work here?' 'Yes, she ___.'", "does",
         "'<b>does</b> she work here?' 'Yes, she <b>does</b>.'"},
        {"___ a café. ___ good.", "There's ... It's", "<b>There's</b> a café. <b>It's</b> good."},
        {"Longer gaps _____ too.", "count", "Longer gaps <b>count</b> too."},
        // What the page would read as markup shows as written.
        {"Is 3 ___ 2 & \"so\"?", "<", "Is 3 <b>&lt;</b> 2 &amp; &quot;so&quot;?"},
        {"Anna is never late.", "Anna is never late.", nullptr},
        {"snake_case stays", "x", nullptr},
        {"We ___ and ___ here.", "a ... b ... c", nullptr},
        {"We ___ here.", "", nullptr},
    };
    for (const Case& c : cases) {
        const QString completed = SentenceGap::Completed(c.question, c.option);
        // Null is tested apart from the text because an empty QString also compares equal to a
        // null one.
        if (c.completed)
            EXPECT_EQ(completed, QString::fromUtf8(c.completed)) << c.question;
        else
            EXPECT_TRUE(completed.isNull()) << c.question;
    }
}
