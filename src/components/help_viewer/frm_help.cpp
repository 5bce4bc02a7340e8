/*
 * Builds the help window and routes each label's signals through act, the error boundary.
 * Releasing the mouse on a topic label loads that topic's RTF file into the text box and then
 * marks the label as current, while the last label opens the guide outside the window. The current
 * topic is kept nowhere but in label colour, which the hover styling reads back. Form_Load follows
 * the same load-then-mark path for the opening topic, so it has to run after the labels and the
 * text box exist.
 */
#include "frm_help.h"

#include "components/widget_twips.h"
#include "platform/failure_reasons.h"
#include "platform/prompt_service.h"
#include "platform/rtf_reader.h"
#include "platform/widgets/window_keys.h"
#include "topic_label.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

namespace tarvex::helpViewer {

namespace {

const QColor kTopicColour(0, 0, 255);
// Doubles as the mark of the current topic: StyleTopicLabels compares against it, so it must
// differ from kTopicColour.
const QColor kCurrentColour(128, 0, 0);

// Where the book panel stands when it is shown, over the imposition topics.
constexpr int kBookPanelTop = 1230;
// With a height of 330, a step of 420 leaves a gap of 90 twips between labels.
constexpr int kLabelStep = 420;
constexpr int kLabelHeight = 330;
constexpr int kColumnLeft = 120;
constexpr int kColumnWidth = 2400;

QColor colourOf(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

// Changes a copy of the label's palette and sets it back, so the other colour roles stay as they
// are.
void setColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

void setUnderline(QLabel* label, bool underline)
{
    QFont font = label->font();
    font.setUnderline(underline);
    label->setFont(font);
}

} // namespace

// The state is held by reference, not copied, so it must outlive the window.
FrmHelp::FrmHelp(const HelpState& state, std::function<bool(const QUrl&)> openUrl, PromptService* prompts,
                 QWidget* parent)
    : QDialog(parent), m_state(state), m_openUrl(std::move(openUrl)), m_prompts(prompts)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("栎图宝即时帮助"));
    setFixedSize(twipsToPixels(9750), twipsToPixels(6780));

    auto* heading = new QLabel(QStringLiteral("帮助主题"), this);
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(13);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    placeTwips(heading, kColumnLeft + 120, 300, kColumnWidth - 120, 480);
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    placeTwips(rule, kColumnLeft, 900, kColumnWidth, 60);

    // The book topics lie on a panel that, shown, covers the imposition topics.
    PicBookTp = new QFrame(this);
    PicBookTp->setObjectName(QStringLiteral("PicBookTp"));
    PicBookTp->setAutoFillBackground(true);
    placeTwips(PicBookTp, kColumnLeft, kBookPanelTop, kColumnWidth, 5 * kLabelStep);

    QFont labelFont = font();
    labelFont.setPointSizeF(10.5);
    for (int index = 0; index <= kTopicCount; ++index) {
        const bool onPanel = index >= kFirstBookTopic && index < kTopicCount;
        auto* label = new TopicLabel(labelCaption(index), onPanel ? static_cast<QWidget*>(PicBookTp) : this);
        label->setObjectName(QStringLiteral("LabML_%1").arg(index));
        label->setFont(labelFont);
        setColour(label, kTopicColour);
        // Positions here are relative to the panel. The first book label, at 60 inside a panel at
        // 1230, lands at 1290 in the window, the same height as imposition label 0.
        if (onPanel)
            placeTwips(label, 120, (index - kFirstBookTopic) * kLabelStep + 60, kColumnWidth - 240, kLabelHeight);
        else if (index < kTopicCount)
            placeTwips(label, kColumnLeft + 120, kBookPanelTop + index * kLabelStep + 60, kColumnWidth - 240,
                       kLabelHeight);
        else
            placeTwips(label, kColumnLeft + 120, kBookPanelTop + 5 * kLabelStep + 240, kColumnWidth - 240,
                       kLabelHeight);
        // The index is captured by value because the loop variable is gone by the time the signal
        // fires.
        connect(label, &TopicLabel::moved, this,
                [this, index] { act([this, index] { StyleTopicLabels(Look::Move, index); }); });
        connect(label, &TopicLabel::released, this, [this, index] {
            act([this, index] {
                // Loading comes first: if it throws, the styling is skipped and the previous topic
                // stays marked.
                LabML_Click(index);
                StyleTopicLabels(Look::Down, index);
            });
        });
        LabML[static_cast<size_t>(index)] = label;
    }
    // Labels placed directly on the window after the panel was made stack above it, so without
    // this they would show through the book topics.
    PicBookTp->raise();

    RichTextBox1 = new QTextBrowser(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setReadOnly(true);
    RichTextBox1->document()->setDocumentMargin(twipsToPixels(150));
    placeTwips(RichTextBox1, 2700, 180, 6870, 6420);

    CmdExit = new QPushButton(QStringLiteral("退  出"), this);
    CmdExit->setObjectName(QStringLiteral("CmdExit"));
    placeTwips(CmdExit, 720, 6030, 1215, 450);
    connect(CmdExit, &QPushButton::clicked, this, &QDialog::reject);

    // An exception while the first topic loads is handled inside act, so the window is still
    // built.
    act([this] { Form_Load(); });
    // A page to read: Enter closes it, as a message's OK does.
    setDefaultButton(*this, CmdExit);
    setReadingTabOrder(*this);
    // The window opens on its text, to be read and scrolled with the keys.
    RichTextBox1->setFocus();
}

void FrmHelp::act(const std::function<void()>& handler)
{
    if (m_prompts != nullptr) {
        runShowingErrors(*m_prompts, handler);
        return;
    }
    // Nowhere to say it: the window stays as it was.
    try {
        handler();
    } catch (const std::exception& e) {
        failure::log(QStringLiteral("help window"), QString::fromLocal8Bit(e.what()));
    }
}

void FrmHelp::Form_Load()
{
    PicBookTp->hide();
    int first = 0;
    if (m_state.bookStyle()) {
        PicBookTp->show();
        // A stored topic key wins; only an empty one falls back to the first topic of the current
        // style.
        first = m_state.TopicKey.isEmpty() ? kFirstBookTopic : TopicIndex(m_state.TopicKey);
    } else {
        first = m_state.TopicKey.isEmpty() ? 0 : TopicIndex(m_state.TopicKey);
    }
    LabML_Click(first);
    StyleTopicLabels(Look::Down, first);
}

void FrmHelp::LabML_Click(int index)
{
    if (index == kGuideLabel) {
        OpenGuide();
        return;
    }
    LoadRtfTopic(topicFile(m_state, index));
}

void FrmHelp::OpenGuide()
{
    const QString guide = guideFile(m_state);
    QString problem;
    // Existence is checked first so that a missing guide and a failed opening get different
    // messages. An unset m_openUrl counts as a failed opening.
    if (!QFileInfo::exists(guide))
        problem = QStringLiteral("找不到操作指南“%1”,请重新安装本程序    ").arg(QDir::toNativeSeparators(guide));
    else if (!m_openUrl || !m_openUrl(QUrl::fromLocalFile(guide)))
        problem = QStringLiteral("无法打开操作指南,请检查是否设置了打开网页的默认程序    ");
    if (!problem.isEmpty() && m_prompts)
        m_prompts->show({.title = kNoticeTitle, .text = problem, .icon = PromptIcon::Exclamation});
}

void FrmHelp::LoadRtfTopic(const QString& path)
{
    // A topic that is missing or unreadable leaves the box as it was. The file stays
    // as it is: marking it read-only and hidden would mean renaming it here.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    RichTextBox1->setHtml(rtf::parse(file.readAll()).toHtml());
}

void FrmHelp::StyleTopicLabels(Look look, int index)
{
    switch (look) {
    case Look::Down:
        // The guide is no topic: opening it leaves the current topic marked.
        if (index == kGuideLabel) return;
        // Stops before the last label, so the guide keeps its colour.
        for (int i = 0; i < kTopicCount; ++i)
            setColour(LabML[static_cast<size_t>(i)], kTopicColour);
        setColour(LabML[static_cast<size_t>(index)], kCurrentColour);
        break;
    case Look::Move:
        // Covers the guide label too. The current topic is skipped, so an underline it gained on
        // hover stays until a move after another topic becomes current.
        for (TopicLabel* label : LabML)
            if (colourOf(label) != kCurrentColour) setUnderline(label, false);
        setUnderline(LabML[static_cast<size_t>(index)], true);
        break;
    }
}

} // namespace tarvex::helpViewer
