/*
 * Checks View on real QML items, without an application or window. A small scene is built afresh
 * for each test and its items are found by objectName. The tests then create and destroy children,
 * show and hide, tap, and read and write text, colour and fill. They never run the event loop
 * themselves, so each effect they check has to be there when the call returns.
 */
#include "platform/View.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>

namespace {
// The skin's base components, built from the packaged skin.
class Skin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The path must be known before setData, which resolves the imports.
        engine.addImportPath(QStringLiteral(PRACTICE_QML_IMPORT_PATH));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Practice.Components
            Item {
                Column {
                    objectName: "list"
                    UiLabel { objectName: "prepared"; text: "first" }
                }
                UiTemplate {
                    objectName: "row"
                    component: Component { UiLabel { text: "made" } }
                }
                UiScreen { objectName: "screen"; UiButton { objectName: "button"; width: 10; height: 10 } }
                UiImage { objectName: "ring"; fillMethod: "radial" }
            })",
                          QUrl(QStringLiteral("qrc:/test.qml")));
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
    }
    View Find(const char* name) const { return View(root.get()).FindChild(name); }

    // Declared before root so that it outlives it: members are destroyed in reverse order.
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
};
} // namespace

TEST_F(Skin, TemplatesMakeLastChildrenAndDestroyRemovesThem)
{
    View list = Find("list");
    View made = Find("row").Instantiate(list);
    ASSERT_EQ(list.ChildCount(), 2);
    EXPECT_EQ(list.Child(1), made);
    EXPECT_EQ(made.Text(), "made");
    EXPECT_EQ(list.Child(0).Text(), "first");
    made.Destroy();
    EXPECT_EQ(list.ChildCount(), 1);
    EXPECT_TRUE(made.IsNull());
    // Writing to the null view must neither throw nor crash; nothing more is checked.
    made.SetText("ignored");
}

TEST_F(Skin, BecameVisibleRunsSynchronouslyWhenAHiddenViewIsShown)
{
    View screen = Find("screen");
    int calls = 0;
    screen.OnBecameVisible([&] { ++calls; });
    screen.SetActive(true);
    EXPECT_EQ(calls, 1);
    // Already shown, so the callback stays silent; only going from hidden to shown counts.
    screen.SetActive(true);
    EXPECT_EQ(calls, 1);
    screen.SetActive(false);
    screen.SetActive(true);
    EXPECT_EQ(calls, 2);
}

TEST_F(Skin, FacetsReadAndWriteTheContract)
{
    View button = Find("button");
    int taps = 0;
    button.OnTap([&] { ++taps; });
    button.Tap();
    button.SetInteractable(false);
    button.Tap();
    EXPECT_EQ(taps, 1);

    View ring = Find("ring");
    ring.SetFillAmount(0.7f);
    ring.SetColor(Rgba::FromBytes(120, 200, 35));
    EXPECT_FLOAT_EQ(ring.FillAmount(), 0.7f);
    EXPECT_EQ(ring.Color(), Rgba::FromBytes(120, 200, 35));
    // A label has no fill, which is an error, while an unknown name just gives a null view.
    EXPECT_THROW(Find("prepared").SetFillAmount(1), std::logic_error);
    EXPECT_TRUE(Find("nothing").IsNull());
}
