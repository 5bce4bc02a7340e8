#include "frm_only_sy2.h"

#include "context/program_context.h"
#include "frm_mod_help.h"
#include "platform/prompt_service.h"
#include "platform/twips.h"
#include "platform/widgets/widget_building.h"
#include "platform/widgets/window_keys.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tarvex {

namespace {

const QString kRed = QStringLiteral("color: rgb(255, 0, 0);");

} // namespace

FrmOnlySy2::FrmOnlySy2(ProgramContext& context, QWidget* parent) : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("frmOnlySy2"));
    setWindowTitle(QStringLiteral("栎价通"));
    setFixedSize(twipsRect(0, 0, FirstUseNotice::kWidth, FirstUseNotice::kHeight).size());
    // Eleven lines were laid out for a 12-pixel face; a larger one would run them into each other.
    QFont face = font();
    face.setPixelSize(12);
    setFont(face);

    QLabel* heading = makeLabel(this, "Label6", QStringLiteral("请注意:"), QRect(twipsPoint(3510, 495), QSize()));
    heading->setStyleSheet(kRed);
    heading->adjustSize();
    // Made with Chinese text so the line height below is that of the text it shows.
    m_labTitle = makeLabel(this, "labTitle", QStringLiteral("请注意"), QRect());
    m_option1 = new QRadioButton(QStringLiteral("请注意"), this);
    m_option1->setObjectName(QStringLiteral("Option1"));
    m_option1->setStyleSheet(kRed);
    m_option1->setChecked(true);
    m_option2 = new QRadioButton(this);
    m_option2->setObjectName(QStringLiteral("Option2"));
    m_option2->setStyleSheet(kRed);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(twipsRect(0, FirstUseNotice::kFrame1Top, FirstUseNotice::kWidth, FirstUseNotice::kFrame1Height));

    m_check1 = new QCheckBox(QStringLiteral("我知道了,不用再提示"), this);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check1->move(twipsPoint(810, FirstUseNotice::kButtonTop));
    m_check1->adjustSize();
    QPushButton* details = makeButton(this, "Command2", QStringLiteral("详细说明"),
                                      twipsRect(4425, FirstUseNotice::kButtonTop, 1215, 405));
    QPushButton* ok =
        makeButton(this, "CmdOk_0", QStringLiteral("确 定"), twipsRect(5790, FirstUseNotice::kButtonTop, 1215, 405));

    // The layout is worked out in twips from the height this font gives a line; the option
    // buttons are made that high too, as the labels are.
    const int linePixels = m_labTitle->sizeHint().height();
    for (QRadioButton* option : {m_option1, m_option2})
        option->setFixedHeight(linePixels);
    const int lineHeight = pixelsToTwips(linePixels);
    m_logic = std::make_unique<FirstUseNotice>(context, lineHeight, lineHeight);
    m_logic->Form_Load();

    place(m_labTitle, m_logic->labTitle());
    place(m_option1, m_logic->Option1());
    place(m_option2, m_logic->Option2());
    m_check1->setVisible(m_logic->Check1Visible());
    for (size_t i = 0; i < m_logic->LabMsg().size(); ++i) {
        const FirstUseNotice::Label& line = m_logic->LabMsg()[i];
        QLabel* label = makeLabel(this, QStringLiteral("LabMsg_%1").arg(i).toLatin1().constData(), QString(), QRect());
        if (line.red) label->setStyleSheet(kRed);
        place(label, line);
        m_labMsg.push_back(label);
    }

    PromptService& prompts = m_context.prompts();
    connect(m_option1, &QRadioButton::clicked, this,
            [this, &prompts] { runShowingErrors(prompts, [this] { m_logic->Option1_Click(); }); });
    connect(m_option2, &QRadioButton::clicked, this,
            [this, &prompts] { runShowingErrors(prompts, [this] { m_logic->Option2_Click(); }); });
    connect(m_check1, &QCheckBox::clicked, this, [this, &prompts](bool ticked) {
        runShowingErrors(prompts, [this, ticked] { m_logic->Check1_Click(ticked); });
    });
    connect(details, &QPushButton::clicked, this, [this, &prompts] {
        runShowingErrors(prompts, [this, &prompts] {
            FrmModHelp help(prompts, this);
            help.exec();
        });
    });
    connect(ok, &QPushButton::clicked, this, [this, &prompts] {
        runShowingErrors(prompts, [this] { m_logic->CmdOk_Click(); });
        accept();
    });
    // A notice's OK: Enter acknowledges it.
    setDefaultButton(*this, ok);
    setReadingTabOrder(*this);
}

void FrmOnlySy2::place(QWidget* widget, const FirstUseNotice::Label& label)
{
    if (auto* text = qobject_cast<QLabel*>(widget)) text->setText(label.text);
    if (auto* button = qobject_cast<QRadioButton*>(widget)) button->setText(label.text);
    widget->move(twipsPoint(label.left, label.top));
    widget->adjustSize();
    widget->setVisible(label.visible);
}

} // namespace tarvex
