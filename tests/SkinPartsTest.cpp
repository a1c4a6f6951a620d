/*
 * Checks that parts of the skin are made only when they are needed, and that bindings and
 * controllers cope with views that come late. The first test boots a whole app and asks the view
 * tree by name which screens exist after the start and after each tap. The fixture tests need no
 * app: SetUp builds a small QML tree with one inactive Loader, a Probe names the views it wants,
 * and SkinParts::Wire fills its fields. The Probe's list of OnViewsCreated calls then shows when
 * the part was made and how often.
 */
#include "app/SkinParts.h"

#include "AppHarness.h"
#include "PracticeFixtures.h"
#include "shell/Controller.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace {
// What the skin holds now, without making anything: the tree as it stands.
bool Holds(AppHarness& app, const char* name)
{
    return !app.App().Root().FindChild(QString::fromLatin1(name)).IsNull();
}

// A view of each screen and popup that is not on the first frame.
const char* const kNotOnTheFirstFrame[] = {"wrapButtonTopic",
                                           "wrapButtonExam",
                                           "wrapButtonMixed",
                                           "TextQuestion",
                                           "templateItemFavorites",
                                           "TextPathExercise",
                                           "WrapFilterContent",
                                           "WrapTheoryContent",
                                           "dropdownListLanguage",
                                           "txtRateUs",
                                           "buttonYes",
                                           "buttonRateNow",
                                           "txtAlertPopup",
                                           "txtTitle_RandomLevels"};
} // namespace

TEST(SkinParts, StartMakesOnlyTheFirstFrameAndAScreenIsMadeAndWiredWhenShown)
{
    AppHarness app{FixtureCourse::FromText({{"01.level", PracticeFixtures::Course()}})};
    app.Boot();
    EXPECT_TRUE(Holds(app, "wrapButtonLevel"));
    // EXPECT lets the loop go on after a failure, so one run reports each name that was made too
    // early.
    for (const char* name : kNotOnTheFirstFrame)
        EXPECT_FALSE(Holds(app, name)) << name;

    // Through the real show path: the level row shows the topic screen, its row the exams.
    app.Tap(app.App().Root().FindChild("wrapButtonLevel").Child(0));
    app.Advance(0.1);
    // Fatal, because the next tap goes to a child of this list.
    ASSERT_TRUE(Holds(app, "wrapButtonTopic"));
    app.Tap(app.App().Root().FindChild("wrapButtonTopic").Child(1));
    app.Advance(0.1);
    ASSERT_TRUE(Holds(app, "wrapButtonExam"));
    EXPECT_EQ(app.App().Root().FindChild("wrapButtonExam").ChildCount(), 3);
    // Two screens have been shown by now, yet the question screen and the rating popup are still
    // absent: showing one part must not make the others.
    EXPECT_FALSE(Holds(app, "TextQuestion"));
    EXPECT_FALSE(Holds(app, "txtRateUs"));

    // A popup made late gets the language pack's texts and its taps.
    app.Tap("buttonSetting");
    app.Advance(1);
    EXPECT_EQ(app.App().Root().FindChild("txtRateUs").Text(), "Rate the app");
    app.Tap("buttonSettingBackdrop");
    app.Advance(1);
    EXPECT_FALSE(app.App().Root().FindChild("settingPopup").IsShownOnScreen());
}

namespace {
// A skin of a frame and one part, and a controller wired to both.
class Probe : public Controller
{
public:
    // The extra bindings let a test ask for views or parts the skin does not have.
    explicit Probe(std::vector<ViewWiring::Binding> extra = {}) : extra_(std::move(extra)) {}
    const char* Name() const override { return "Probe"; }
    std::vector<ViewWiring::Binding> ViewBindings() override
    {
        // Two values bind a view that exists from the start; a third names the part that brings
        // the view. The bindings hold addresses of this object's fields, so a wired Probe has to
        // stay where it is; the unique_ptr in the fixture's controllers keeps it there.
        std::vector<ViewWiring::Binding> bindings{{"frameLabel", &frameLabel},
                                                  {"partLabel", &partLabel, "part"}};
        bindings.insert(bindings.end(), extra_.begin(), extra_.end());
        return bindings;
    }
    // Appends instead of setting a flag, so a part made twice would show as two entries.
    void OnViewsCreated(const char* part) override { made << QString::fromLatin1(part); }

    View frameLabel, partLabel, other;
    QStringList made;

private:
    std::vector<ViewWiring::Binding> extra_;
};

class SkinPartsWiring : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QQmlComponent component(&engine);
        // The Loader item itself exists from the start, but while it is inactive QML does not
        // create partLabel. Its objectName is the part name used in the bindings.
        component.setData(R"(import QtQuick
Item {
    Item { objectName: "frameLabel"; property string text }
    Loader {
        objectName: "part"
        property bool skinPart: true
        active: false
        visible: false
        sourceComponent: Item {
            Item { objectName: "partLabel"; property string text: "as built" }
        }
    }
})",
                          QUrl());
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(root) << component.errorString().toStdString();
    }
    // The probe goes into controllers before the wiring, which reads that list. Wired() returns
    // the first entry, so it is valid only after this call.
    void Wire(SkinParts& parts, std::unique_ptr<Probe> probe)
    {
        controllers.push_back(std::move(probe));
        parts.Wire(controllers);
    }
    Probe& Wired() { return static_cast<Probe&>(*controllers.front()); }

    // Declared before root, so the items are destroyed while their engine still exists.
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> root;
    std::vector<std::unique_ptr<Controller>> controllers;
};
} // namespace

TEST_F(SkinPartsWiring, AViewOfAPartNotMadeMakesItOnFirstUseAndLosesNothing)
{
    SkinParts parts{View(root.get())};
    Wire(parts, std::make_unique<Probe>());
    EXPECT_FALSE(Wired().frameLabel.IsDeferred());
    EXPECT_TRUE(Wired().partLabel.IsDeferred());
    EXPECT_FALSE(parts.IsMade("part"));
    // Copied while still deferred: the write through the copy has to make the part and reach the
    // same item that the bound field then shows.
    View copy = Wired().partLabel;

    copy.SetText("written before the part existed");
    EXPECT_TRUE(parts.IsMade("part"));
    EXPECT_EQ(Wired().made, QStringList({"part"}));
    EXPECT_EQ(Wired().partLabel.Text(), "written before the part existed");
    EXPECT_EQ(Wired().partLabel, copy);
}

TEST_F(SkinPartsWiring, ShowingTheHostMakesThePartOnce)
{
    SkinParts parts{View(root.get())};
    Wire(parts, std::make_unique<Probe>());
    View host(root->findChild<QQuickItem*>("part"));
    host.SetActive(true);
    // Switching the host off and on again must not wire the part a second time, so made keeps one
    // entry.
    host.SetActive(false);
    host.SetActive(true);
    EXPECT_EQ(Wired().made, QStringList({"part"}));
    EXPECT_FALSE(Wired().partLabel.IsDeferred());
    EXPECT_EQ(Wired().partLabel.Text(), "as built");
}

TEST_F(SkinPartsWiring, NamesMissingAreErrorsThatSayWhich)
{
    struct Case
    {
        const char* name;
        const char* part;
        const char* error;
        // True when Wire itself must throw, false when the error can come only once the part is
        // made.
        bool atWire;
    };
    // An unknown part name can be told at once, but a view missing inside a known part shows only
    // when that part's tree exists. That is why the second case passes Wire and fails in MakeAll.
    const Case cases[] = {
        {"absent", nullptr, "The skin lacks views that Probe needs: absent", true},
        {"absent", "part", "The skin lacks views that Probe needs: absent", false},
        {"partLabel", "nowhere", "The skin has no part \"nowhere\" that Probe needs", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // The previous case's Probe goes first, then SetUp replaces the tree that its views
        // pointed into.
        controllers.clear();
        SetUp();
        SkinParts parts{View(root.get())};
        View field;
        try {
            Wire(parts, std::make_unique<Probe>(
                            std::vector<ViewWiring::Binding>{{c.name, &field, c.part}}));
            // Reached only if Wire did not throw, which is right for the second case alone.
            EXPECT_FALSE(c.atWire) << "no error at start";
            parts.MakeAll();
            FAIL() << "no error when the part was made";
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
    }
}
