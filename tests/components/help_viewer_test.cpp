/*
 * Drives the help window as a user would, through a viewer object created by name from the
 * component loader. The fixture fills a temporary folder with topic files whose text is their own
 * file name, so the topic on show can be told from the window's text. show() creates a viewer and
 * calls Star(), which runs the window modally; the test's callback acts on it meanwhile through
 * HelpWindow and has to see it closed, or Star() does not return. Guides opened from the window
 * are recorded in m_urls and messages in m_prompts, where the callbacks check them.
 */
#include "components/contracts/help_viewer.h"
#include "platform/component_loader.h"
#include "support/keyboard_driver.h"
#include "support/modal_window.h"
#include "support/qt_printers.h"
#include "support/scripted_services.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <functional>
#include <gtest/gtest.h>

using namespace tarvex;
using tarvex::testing::NextModalWindow;

namespace {

const char* const kTopicFiles[] = {"iPBStup.RTF", "iPBOpt.RTF", "iBox.RTF",  "iPB.RTF",  "iPB2.RTF",
                                   "bookA.RTF",   "bookB.RTF",  "bookC.RTF", "bookD.RTF"};
const QColor kBlue(0, 0, 255);
const QColor kDarkRed(128, 0, 0);

// The help window as a user sees it: labels found by object name, the topic's text.
class HelpWindow {
  public:
    explicit HelpWindow(QWidget& window) : m_window(window) {}

    QWidget& window() const { return m_window; }
    // Labels 0 to 8 stand for topics, 5 to 8 being those of the book panel; label 9 opens the
    // guide and is no topic.
    QLabel* label(int index) const
    {
        auto* found = m_window.findChild<QLabel*>(QStringLiteral("LabML_%1").arg(index));
        if (!found) ADD_FAILURE() << "no label " << index;
        return found;
    }
    QWidget* panel() const { return m_window.findChild<QWidget*>(QStringLiteral("PicBookTp")); }
    QString topicText() const
    {
        return m_window.findChild<QTextBrowser*>(QStringLiteral("RichTextBox1"))->toPlainText().trimmed();
    }
    QColor colour(int index) const { return label(index)->palette().color(QPalette::WindowText); }
    bool underlined(int index) const { return label(index)->font().underline(); }
    // The label of the current topic, the only dark red one of 0 to 8.
    int current() const
    {
        // Looks at all nine labels instead of stopping at the first red one, so that a second red
        // one, or a colour that is neither red nor blue, is reported too. Without a red label the
        // answer is -1.
        int found = -1;
        for (int i = 0; i < 9; ++i) {
            if (colour(i) == kDarkRed) {
                EXPECT_EQ(found, -1) << "two current topics";
                found = i;
            } else {
                EXPECT_EQ(colour(i), kBlue) << "label " << i;
            }
        }
        return found;
    }
    void hover(int index) const { QTest::mouseMove(label(index), label(index)->rect().center()); }
    void press(int index) const { QTest::mousePress(label(index), Qt::LeftButton, {}, label(index)->rect().center()); }
    void release(int index) const
    {
        QTest::mouseRelease(label(index), Qt::LeftButton, {}, label(index)->rect().center());
    }
    void click(int index) const
    {
        press(index);
        release(index);
    }
    void exit() const
    {
        QTest::mouseClick(m_window.findChild<QPushButton*>(QStringLiteral("CmdExit")), Qt::LeftButton);
    }

  private:
    QWidget& m_window;
};

class HelpViewerTest : public ::testing::Test {
  protected:
    HelpViewerTest()
    {
        m_loader.setServices(nullptr, m_urls.opener());
        // Each topic file names its key, so the test sees which one is shown.
        for (const char* name : kTopicFiles)
            writeFile(QString::fromLatin1(name), QByteArray("{\\rtf1\\ansi topic ") + name + "}");
        writeFile(QStringLiteral("栎价通操作指南.html"), "<html></html>");
        writeFile(QStringLiteral("栎图宝操作指南.html"), "<html></html>");
    }
    // An ASSERT_ macro returns from the function it stands in, so it needs a void function and
    // cannot be used in a constructor; the fixture's constructor therefore writes its files
    // through here. A failure ends this function alone, not the test.
    void writeFile(const QString& name, const QByteArray& content) const
    {
        QFile file(m_folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Shows the help over `folder` with a new object; `drive` acts on the window and ends it.
    void show(const QString& folder, const QString& topic, const QString& style,
              const std::function<void(const HelpWindow&)>& drive)
    {
        auto help = m_loader.create<HelpViewer>(QStringLiteral("Hodrin.HelpCls"), m_prompts);
        ASSERT_TRUE(help) << help.error().toStdString();
        // The watcher has to exist before Star(), which blocks until the window closes; set up
        // after it, the callback would find no window to act on.
        NextModalWindow watch([&](QWidget& window) { drive(HelpWindow(window)); });
        help->Star(folder, topic, style);
        // Without this check a window that failed to open would pass the test, as none of the
        // checks in drive would have run.
        EXPECT_TRUE(watch.acted()) << "the help window did not open";
    }
    void show(const QString& topic, const QString& style, const std::function<void(const HelpWindow&)>& drive)
    {
        show(m_folder.path(), topic, style, drive);
    }
    QUrl guide(const QString& name) const { return QUrl::fromLocalFile(QDir(m_folder.path()).filePath(name)); }

    QTemporaryDir m_folder;
    ComponentLoader m_loader{QStringLiteral(TARVEX_COMPONENTS_DIR)};
    tarvex::testing::ScriptedPrompts m_prompts;
    tarvex::testing::RecordingUrlOpener m_urls;
};

// A topic reached by Tab opens on Space or Enter as on a click, and Enter on it leaves the
// window open.
TEST_F(HelpViewerTest, ATopicTakesSpaceAndEnterAsAClick)
{
    show(QString(), QString(), [](const HelpWindow& w) {
        tarvex::testing::activate(w.window());
        QStringList byMouse;
        for (const int topic : {0, 1, 2}) {
            w.click(topic);
            byMouse << w.topicText();
        }
        // Leaves topic 2, where the mouse round ended and the key round must end as well, so the
        // last check cannot pass on old state. Tab then reaches topics 0, 1 and 2 in turn, opened
        // by Space, Return and the keypad's Enter.
        w.click(4);
        // From the topic's text, Tab goes down the topics.
        ASSERT_EQ(tarvex::testing::focusName(), "RichTextBox1");
        QStringList byKeys;
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            tarvex::testing::press(w.window(), Qt::Key_Tab);
            tarvex::testing::press(w.window(), key);
            byKeys << w.topicText();
        }
        EXPECT_EQ(byKeys.join('|').toStdString(), byMouse.join('|').toStdString());
        EXPECT_EQ(w.current(), 2);
        EXPECT_TRUE(w.window().isVisible());
        w.exit();
    });
}

} // namespace

// An empty topic opens at topic 5 under the style "Book", but at topic 0 when the style is empty
// too.
TEST_F(HelpViewerTest, TheBookStyleShowsTheBookPanelAtTopic5AndTheProductGuide)
{
    show(QString(), QStringLiteral("Book"), [this](const HelpWindow& w) {
        EXPECT_EQ(w.window().objectName(), QStringLiteral("frmHelp"));
        EXPECT_EQ(w.window().windowTitle(), QStringLiteral("栎图宝即时帮助"));
        EXPECT_TRUE(w.panel()->isVisible());
        EXPECT_EQ(w.panel()->y(), 1230 / 15);
        EXPECT_EQ(w.label(5)->text(), QStringLiteral("开本与尺寸 >"));
        EXPECT_EQ(w.current(), 5);
        EXPECT_EQ(w.topicText(), QStringLiteral("topic bookA.RTF"));

        w.click(9);
        ASSERT_EQ(m_urls.opened().size(), 1u);
        EXPECT_EQ(m_urls.opened().back(), guide(QStringLiteral("栎价通操作指南.html")));
        EXPECT_EQ(w.current(), 5) << "the guide is no topic";
        EXPECT_EQ(w.topicText(), QStringLiteral("topic bookA.RTF"));

        // Where the installation has the compiled guide, that one opens.
        writeFile(QStringLiteral("栎价通操作指南.chm"), "ITSF");
        // The .html guide is still in the folder, so the .chm has to win over it. It was written
        // while the window was open, which shows that the choice is made at the click and not when
        // the window opens.
        w.click(9);
        EXPECT_EQ(m_urls.opened().back(), guide(QStringLiteral("栎价通操作指南.chm")));
        w.exit();
    });
}

TEST_F(HelpViewerTest, AGuideThatCannotBeOpenedIsToldAndTheTopicStays)
{
    // The desktop refuses, then the guide is gone.
    m_loader.setServices(nullptr, [](const QUrl&) { return false; });
    show(QString(), QStringLiteral("Book"), [this](const HelpWindow& w) {
        w.click(9);
        ASSERT_EQ(m_prompts.shown().size(), 1u);
        EXPECT_EQ(m_prompts.last().title, QStringLiteral("提示"));
        EXPECT_EQ(m_prompts.last().text, QStringLiteral("无法打开操作指南,请检查是否设置了打开网页的默认程序    "));

        // This test writes no .chm, so removing the .html leaves neither form of the guide. The
        // message differs from the one for a refused opening and names the .html file.
        QFile::remove(m_folder.filePath(QStringLiteral("栎价通操作指南.html")));
        w.click(9);
        ASSERT_EQ(m_prompts.shown().size(), 2u);
        EXPECT_TRUE(m_prompts.last().text.startsWith(QStringLiteral("找不到操作指南")));
        EXPECT_TRUE(m_prompts.last().text.contains(QStringLiteral("栎价通操作指南.html")));
        EXPECT_EQ(w.current(), 5);
        EXPECT_EQ(w.topicText(), QStringLiteral("topic bookA.RTF"));
        w.exit();
    });
}

// Without the "Book" style the panel is hidden, and label 9 leads to the other guide. The key iOpt
// selects topic 1, whose file is iPBOpt.RTF: a key need not match its file name.
TEST_F(HelpViewerTest, TheImpositionStyleHidesTheBookPanelAndOpensTheImpositionGuide)
{
    show(QStringLiteral("iOpt"), QString(), [this](const HelpWindow& w) {
        EXPECT_FALSE(w.panel()->isVisible());
        EXPECT_EQ(w.label(1)->text(), QStringLiteral("CorelDRAW设置 >"));
        EXPECT_EQ(w.current(), 1);
        EXPECT_EQ(w.topicText(), QStringLiteral("topic iPBOpt.RTF"));
        w.click(9);
        ASSERT_EQ(m_urls.opened().size(), 1u);
        EXPECT_EQ(m_urls.opened().back(), guide(QStringLiteral("栎图宝操作指南.html")));
        w.exit();
    });
}

TEST_F(HelpViewerTest, KeysAreComparedExactlyAndAnUnknownOneOpensTopic0)
{
    struct Case {
        const char* topic;
        const char* style;
        int current;
        const char* file;
    };
    // IOPT fails because of its capitals, while iOpt opens topic 1. An unknown key under "Book"
    // gives topic 0, unlike an empty one, which gives 5. A lower-case "book" is not that style, so
    // an empty key with it gives 0.
    const Case cases[] = {{"IOPT", "", 0, "iPBStup.RTF"},    {"zzz", "", 0, "iPBStup.RTF"},
                          {"zzz", "Book", 0, "iPBStup.RTF"}, {"iSavePr", "", 4, "iPB2.RTF"},
                          {"bookC", "Book", 7, "bookC.RTF"}, {"", "book", 0, "iPBStup.RTF"}};
    for (const Case& c : cases)
        show(QString::fromLatin1(c.topic), QString::fromLatin1(c.style), [&c](const HelpWindow& w) {
            EXPECT_EQ(w.current(), c.current) << c.topic << "/" << c.style;
            EXPECT_EQ(w.topicText(), QStringLiteral("topic ") + QString::fromLatin1(c.file)) << c.topic;
            w.exit();
        });
}

TEST_F(HelpViewerTest, HoverUnderlinesALabelAndReleaseOverItOpensItsTopic)
{
    show(QString(), QString(), [](const HelpWindow& w) {
        // The pointer passes from 2 to 3: the new label gains the underline and the old one loses
        // it. Topic 0 is current here, so its underline outlasts the pointer.
        w.hover(2);
        w.hover(3);
        EXPECT_TRUE(w.underlined(3));
        EXPECT_FALSE(w.underlined(2));
        w.hover(0);
        EXPECT_TRUE(w.underlined(0));
        w.hover(3);
        EXPECT_TRUE(w.underlined(0)) << "the current topic keeps its underline";
        EXPECT_FALSE(w.underlined(2));

        w.press(3);
        EXPECT_EQ(w.current(), 0) << "a label acts when the button is released";
        w.release(3);
        EXPECT_EQ(w.current(), 3);
        EXPECT_EQ(w.topicText(), QStringLiteral("topic iPB.RTF"));

        // Released away from the label: nothing happens.
        QTest::mousePress(w.label(2), Qt::LeftButton, {}, w.label(2)->rect().center());
        // The point is relative to the label, so -20, -20 lies outside its rectangle. The label
        // still receives the release but must not take it as a click.
        QTest::mouseRelease(w.label(2), Qt::LeftButton, {}, QPoint(-20, -20));
        EXPECT_EQ(w.current(), 3);
        w.exit();
    });
}

TEST_F(HelpViewerTest, AMissingTopicKeepsTheTopicShown)
{
    QFile::remove(m_folder.filePath(QStringLiteral("iPB.RTF")));
    show(QString(), QString(), [](const HelpWindow& w) {
        // Topic 2 is opened first so that there is text to keep: topic 3 has lost its file, and
        // clicking it must not blank the box.
        w.click(2);
        EXPECT_EQ(w.topicText(), QStringLiteral("topic iBox.RTF"));
        w.click(3);
        EXPECT_EQ(w.topicText(), QStringLiteral("topic iBox.RTF"));
        w.exit();
    });
    // Opened at a missing topic, the box stays empty; a folder with a trailing separator works the same.
    show(m_folder.path() + u'/', QStringLiteral("iPB"), QString(), [](const HelpWindow& w) {
        // Nothing was shown before, so there is no text to keep, yet label 3 is marked as current.
        // The click on 4 shows that the window goes on working after that.
        EXPECT_EQ(w.topicText(), QString());
        EXPECT_EQ(w.current(), 3);
        w.click(4);
        EXPECT_EQ(w.topicText(), QStringLiteral("topic iPB2.RTF"));
        w.exit();
    });
}

TEST_F(HelpViewerTest, TheShippedTopicsShowInChinese)
{
    show(QStringLiteral(TARVEX_DATA_DIR "/help"), QString(), QStringLiteral("Book"), [](const HelpWindow& w) {
        EXPECT_TRUE(w.topicText().startsWith(QStringLiteral("开本与尺寸"))) << w.topicText().toStdString();
        for (int topic = 0; topic < 9; ++topic) {
            if (topic < 5) continue; // under the book panel
            w.click(topic);
            // A label ends in a space and ">", which chopped(2) cuts off: "开本与尺寸 >" becomes
            // "开本与尺寸", and the topic's text has to start with that.
            EXPECT_TRUE(w.topicText().startsWith(w.label(topic)->text().chopped(2))) << topic;
        }
        w.exit();
    });
}

// The help window is a page to read: Enter closes it as a message's OK does, Tab goes from the
// topic to its one button, and Escape closes it.
TEST_F(HelpViewerTest, EnterAndEscapeCloseTheHelpAndTabReachesItsText)
{
    show(QString(), QString(), [](const HelpWindow& w) {
        tarvex::testing::activate(w.window());
        // The tab order has labels 0 to 4 and 9 but not 5 to 8, which belong to the book panel,
        // hidden when the style is empty.
        tarvex::testing::checkKeyboard(
            w.window(), {"frmHelp",
                         {},
                         {"CmdExit"},
                         "RichTextBox1",
                         {"RichTextBox1", "LabML_0", "LabML_1", "LabML_2", "LabML_3", "LabML_4", "LabML_9", "CmdExit"},
                         true,
                         {}});
    });
    // There is no exit() here: the Return key itself has to close the window, which also lets
    // Star() return.
    show(QString(), QString(), [](const HelpWindow& w) {
        tarvex::testing::activate(w.window());
        tarvex::testing::press(w.window(), Qt::Key_Return);
        EXPECT_FALSE(w.window().isVisible());
    });
}
