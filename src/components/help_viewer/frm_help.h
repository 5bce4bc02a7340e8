#pragma once

#include "help_topics.h"

#include <QDialog>
#include <QUrl>
#include <array>
#include <functional>

class QFrame;
class QPushButton;
class QTextBrowser;

namespace tarvex {
class PromptService;
}

namespace tarvex::helpViewer {

class TopicLabel;

// The help window "栎图宝即时帮助": topic labels on the left (the book topics on a
// panel of their own that covers the imposition topics in the book style), the
// topic on the right, and the guide behind the last label.
class FrmHelp : public QDialog {
    Q_OBJECT

  public:
    // `prompts` says when the guide cannot be opened; it may be null.
    FrmHelp(const HelpState& state, std::function<bool(const QUrl&)> openUrl, PromptService* prompts,
            QWidget* parent = nullptr);

    enum class Look { Down, Move };

  private:
    // Runs one handler inside the window's error boundary.
    void act(const std::function<void()>& handler);
    void Form_Load();
    void LabML_Click(int index);
    // The guide behind the last label, through the desktop; a message when it cannot open.
    void OpenGuide();
    void LoadRtfTopic(const QString& path);
    void StyleTopicLabels(Look look, int index);

    const HelpState& m_state;
    std::function<bool(const QUrl&)> m_openUrl;
    PromptService* m_prompts = nullptr;
    std::array<TopicLabel*, kTopicCount + 1> LabML{};
    QFrame* PicBookTp = nullptr;
    QTextBrowser* RichTextBox1 = nullptr;
    QPushButton* CmdExit = nullptr;
};

} // namespace tarvex::helpViewer
