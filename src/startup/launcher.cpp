#include "launcher.h"

#include "context/program_context.h"
#include "platform/errors.h"
#include "platform/failure_reasons.h"
#include "platform/prompt_service.h"
#include "startup_config.h"

namespace tarvex {

const QString Launcher::kFirstUseHint = QStringLiteral("第一次使用必需进行一些设置,请点击 [设置] 文字按钮");
const QString Launcher::kSettingsUnreadableHint = QStringLiteral("设置文件不能读取,请按提示处理后再启动程序");

Launcher::Launcher(ProgramContext& context) : m_context(context) {}

void Launcher::Form_Load()
{
    load(LibraryCheck::Later);
}

void Launcher::Form_Activate()
{
    if (m_context.startup.PendingLibrary.isEmpty()) return;
    OpenLibrary(m_context);
    showStartupState();
    // The pricing rules once the library has opened; after the settings window the quotation
    // window loads them itself.
    loadOptions();
}

void Launcher::CheckStartupState()
{
    load(LibraryCheck::Now);
}

bool Launcher::checking() const
{
    return !m_context.startup.PendingLibrary.isEmpty();
}

void Launcher::load(LibraryCheck check)
{
    m_controls.ImgPriceOkVisible = false;
    m_controls.ImgPriceOkEnabled = false;
    m_loadError.clear();
    try {
        if (LoadConfig(m_context, check) == corel::DetectionOutcome::EndProgram) {
            m_context.endProgram();
            return;
        }
    } catch (const OperationError& e) {
        // Without its settings the program cannot know the library. A settings file that
        // cannot be read (or is damaged) is no first start: it is left as it is, and the
        // message says why and what to do.
        m_loadError = e.message();
    }
    showStartupState();
}

void Launcher::showStartupState()
{
    const StartupState& s = m_context.startup;
    if (m_loadError.isEmpty() && (!s.DbFolder.isEmpty() || !s.PendingLibrary.isEmpty())) {
        m_controls.LabCorp = s.CompanyName;
        m_controls.ImgPriceOkVisible = true;
        // A library found but not yet opened: its password is checked once the window shows.
        m_controls.ImgPriceOkEnabled = !s.DbFolder.isEmpty();
        return;
    }
    m_controls.ImgPriceOkVisible = false;
    m_controls.ImgPriceOkEnabled = false;
    if (!m_loadError.isEmpty()) {
        m_controls.LabCorp = kSettingsUnreadableHint;
        showError(m_loadError);
        return;
    }
    m_controls.LabCorp = kFirstUseHint;
    m_firstUse = true;
    if (!s.LibraryError.isEmpty())
        // The reason says what to do; a backup only where the file is damaged.
        showError(QStringLiteral("定价标准库不能打开:%1\n请按上述提示处理,或点击 [设置] 重新选择定价标准库    ")
                      .arg(s.LibraryError));
}

void Launcher::loadOptions()
{
    if (!m_controls.ImgPriceOkEnabled || m_context.endRequested()) return;
    try {
        if (m_context.priceDb.path() != m_context.startup.DbPath)
            m_context.priceDb.open(m_context.startup.DbPath, m_context.installation.databasePassword());
        m_context.priceDb.LoadOptions(m_context.options);
    } catch (const OperationError& e) {
        showError(e.message());
    }
}

QWidget* Launcher::ImgPriceOk_Click(const std::function<void()>& showing)
{
    QString error;
    try {
        if (m_context.createMainWindow) {
            if (QWidget* window = m_context.createMainWindow(m_context, showing)) return window;
        }
    } catch (const OperationError& e) {
        error = e.message();
    } catch (const std::exception& e) {
        // The library's own words are for the log; the sentence below says what to do.
        failure::log(QStringLiteral("main window"), QString::fromLocal8Bit(e.what()));
    }
    showError(QStringLiteral("报价主窗口未能打开,请稍后重试    ") + (error.isEmpty() ? QString() : u'\n' + error));
    return nullptr;
}

void Launcher::ImgExit_Click()
{
    m_context.endProgram();
}

void Launcher::LabOrder_MouseMove(int index)
{
    for (size_t i = 0; i < m_controls.LabOrderHighlighted.size(); ++i)
        m_controls.LabOrderHighlighted[i] = static_cast<int>(i) == index;
}

void Launcher::LabOrder_MouseDown(int /*index*/)
{
    m_controls.LabOrderHighlighted.fill(false);
}

void Launcher::Image_MouseMove(ImageButton button)
{
    if (button == ImageButton::Enter)
        m_controls.ImgPriceOkBorder = true;
    else
        m_controls.ImgExitBorder = true;
}

void Launcher::Form_MouseMove()
{
    m_controls.ImgPriceOkBorder = false;
    m_controls.ImgExitBorder = false;
}

void Launcher::showError(const QString& text)
{
    m_context.prompts().show({.title = kNoticeTitle, .text = text, .icon = PromptIcon::Critical});
}

} // namespace tarvex
