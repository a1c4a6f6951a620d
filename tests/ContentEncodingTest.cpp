/*
 * Checks the text encoding that the course compiler writes and the app reads back. A stored value
 * is a nine-character prefix followed by an encoded body. CourseWriter::Encode makes it, and
 * GameController::CustomDecode must return the text whatever the prefix holds. The last test
 * covers the shortening of strings.
 */
#include "CourseWriter.h"
#include "data/ContentDecodeError.h"
#include "shell/GameController.h"

#include <gtest/gtest.h>

TEST(ContentEncoding, DecodesWhatTheCompilerEncodes)
{
    for (const QString& text :
         {QStringLiteral("She goes to school."), QStringLiteral("Ünïcödé — ✓ 日本語"),
          QStringLiteral("<h3>Theory</h3>\n<p>Line</p>"), QStringLiteral(""),
          QStringLiteral("\uFEFFstarts with a zero-width no-break space")}) {
        // The second argument changes the prefix, as 1 and 2 do in a later test, so the decoded
        // text must not depend on it.
        const QString stored = CourseWriter::Encode(text, 7);
        EXPECT_EQ(GameController::CustomDecode(stored), text);
        EXPECT_FALSE(GameController::CustomDecode(stored).isNull());
        EXPECT_EQ(GameController::DefaultDecode(GameController::DefaultEncode(text)), text);
    }
}

TEST(ContentEncoding, NullStaysNullAndNineCharactersAreEmpty)
{
    EXPECT_TRUE(GameController::CustomDecode(QString()).isNull());
    // Nine characters are all prefix with an empty body, which must stay distinct from null.
    const QString empty = GameController::CustomDecode(QStringLiteral("123456789"));
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isNull());
}

TEST(ContentEncoding, IgnoresThePrefix)
{
    const QString body = GameController::DefaultEncode(QStringLiteral("same"));
    EXPECT_EQ(GameController::CustomDecode(QStringLiteral("aaaaaaaaa") + body),
              GameController::CustomDecode(QStringLiteral("#%&/()=?!") + body));
    EXPECT_NE(CourseWriter::Encode(QStringLiteral("x"), 1).left(9),
              CourseWriter::Encode(QStringLiteral("x"), 2).left(9));
}

TEST(ContentEncoding, RejectsMalformedValues)
{
    // Eight characters cannot hold the prefix; the others fail in the body.
    for (const QString& bad : {QStringLiteral("12345678"), QStringLiteral("123456789***"),
                               QStringLiteral("123456789ab$c"), QStringLiteral("123456789äöü=")})
        EXPECT_THROW(GameController::CustomDecode(bad), ContentDecodeError) << bad.toStdString();
}

TEST(ContentEncoding, CutStringKeepsTheFirstCodeUnits)
{
    EXPECT_EQ(GameController::Shortened(5, QStringLiteral("Present simple")),
              QStringLiteral("Prese ..."));
    EXPECT_EQ(GameController::Shortened(0, QStringLiteral("abc")), QStringLiteral(" ..."));
}
