#include "window_keys.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

namespace tarvex {

namespace {

bool takesTab(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// A widget whose own children are controls in their own right: a panel, a frame, a page, a
// scrolled page, a tab control (whose tab bar stands in for it). A control that takes Tab itself
// (a box, a grid, a text) keeps its inner widgets to itself.
bool holdsControls(const QWidget* widget)
{
    if (qobject_cast<const QScrollArea*>(widget)) return true;
    if (qobject_cast<const QAbstractScrollArea*>(widget)) return false;
    const QWidget* proxy = widget->focusProxy();
    return !takesTab(widget) || (proxy != nullptr && widget->isAncestorOf(proxy));
}

// Two widgets stand in one row when they stand side by side and their heights overlap by more
// than half the lower one, so that a caption and its box, or a column of buttons beside a list,
// read as one row. Widgets laid over one another (a list that drops over the rows, the pages of
// a tab control) do not: each keeps the row of its own top.
bool oneRow(const QRect& a, const QRect& b)
{
    const bool sideBySide = a.right() < b.left() || b.right() < a.left();
    const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
    return sideBySide && overlap > 0 && 2 * overlap > std::min(a.height(), b.height());
}

std::vector<QWidget*> inReadingOrder(const QWidget& container)
{
    std::vector<QWidget*> widgets;
    for (QObject* child : container.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && !widget->isWindow() && !qobject_cast<QScrollBar*>(widget)) widgets.push_back(widget);
    }
    // Rows: the widgets joined by overlapping heights, each row led by its highest widget.
    const size_t n = widgets.size();
    std::vector<size_t> row(n);
    std::iota(row.begin(), row.end(), 0);
    const auto rowOf = [&row](size_t i) {
        while (row[i] != i)
            i = row[i] = row[row[i]];
        return i;
    };
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (oneRow(widgets[i]->geometry(), widgets[j]->geometry())) row[rowOf(j)] = rowOf(i);
    std::vector<int> rowTop(n, std::numeric_limits<int>::max());
    for (size_t i = 0; i < n; ++i)
        rowTop[rowOf(i)] = std::min(rowTop[rowOf(i)], widgets[i]->y());
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const int rowA = rowTop[rowOf(a)];
        const int rowB = rowTop[rowOf(b)];
        if (rowA != rowB) return rowA < rowB;
        if (rowOf(a) != rowOf(b)) return rowOf(a) < rowOf(b);
        const QPoint p = widgets[a]->pos();
        const QPoint q = widgets[b]->pos();
        return p.x() != q.x() ? p.x() < q.x() : p.y() < q.y();
    });
    std::vector<QWidget*> sorted;
    sorted.reserve(n);
    for (size_t i : order)
        sorted.push_back(widgets[i]);
    return sorted;
}

void collectControls(const QWidget& container, std::vector<QWidget*>& controls, const QWidget* skipped = nullptr)
{
    for (QWidget* widget : inReadingOrder(container)) {
        if (widget == skipped) continue;
        if (!holdsControls(widget)) {
            controls.push_back(widget);
            continue;
        }
        // A tab control's bar stands for it and comes before its pages, wherever the pages lie
        // before the window is first laid out.
        QWidget* proxy = widget->focusProxy();
        if (proxy != nullptr && widget->isAncestorOf(proxy)) controls.push_back(proxy);
        collectControls(*widget, controls, proxy);
    }
}

// Marks a label or picture made a button for the keyboard.
const char* const kLabelButton = "labelButton";

// The focus frame of a label-button: a dotted line over its outermost pixels, light under
// dark so that it shows on any picture, laid over the label and taking no mouse.
class FocusFrame final : public QWidget {
  public:
    explicit FocusFrame(QWidget& label) : QWidget(&label)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect edge = rect().adjusted(0, 0, -1, -1);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(edge);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(edge);
    }
};

// Watches one label-button for its focus and for Space and Enter.
class LabelButtonKeys final : public QObject {
  public:
    explicit LabelButtonKeys(QWidget& label) : QObject(&label), m_frame(new FocusFrame(label))
    {
        label.setFocusPolicy(Qt::TabFocus);
        label.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* label = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::FocusIn:
            // The focus a window hands out as it opens goes to a box or a push button: Enter
            // or Space pressed in a window just opened must not press a picture. Back in a
            // window it was left in, the label keeps the focus.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason && !m_keptFocus) {
                passOpeningFocus(label);
                break;
            }
            m_frame->setGeometry(label->rect());
            m_frame->raise();
            m_frame->show();
            break;
        case QEvent::FocusOut: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            m_keptFocus = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
            m_frame->hide();
            break;
        }
        case QEvent::Resize:
            m_frame->setGeometry(label->rect());
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool pressKey =
                key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (!pressKey || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) break;
            // A key held down presses once.
            if (!key->isAutoRepeat()) pressAsMouse(label);
            return true;
        }
        default:
            break;
        }
        return false;
    }

  private:
    // The next control of the window that takes Tab and is not a label-button gets the focus;
    // with none, nothing has it until Tab is pressed.
    static void passOpeningFocus(QWidget* label)
    {
        for (QWidget* next = label->nextInFocusChain(); next != label; next = next->nextInFocusChain()) {
            if (next->isWindow() || next->window() != label->window() || !takesTab(next) || !next->isVisible() ||
                !next->isEnabled() || next->property(kLabelButton).toBool())
                continue;
            next->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
        label->clearFocus();
    }

    static void pressAsMouse(QWidget* label)
    {
        if (!label->isEnabled() || !label->isVisible()) return;
        const QPointF at = QRectF(label->rect()).center();
        QPointer<QWidget> target(label);
        QMouseEvent press(QEvent::MouseButtonPress, at, label->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(label, &press);
        // The release follows even when the press disabled or hid the label, as the mouse's
        // release comes back to the label it pressed; not when the press took it away.
        if (target.isNull()) return;
        QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
    }

    FocusFrame* m_frame;
    // The label had the focus when its window went inactive or a pop-up opened over it.
    bool m_keptFocus = false;
};

// Marks a window whose focused push buttons take Enter.
const char* const kButtonsTakeEnter = "focusedButtonsTakeEnter";

// Enter on a focused push button of one window presses that button. A button that is not the
// default leaves the key to its parents, and the window sees it before the dialog would press
// its default button with it; buttons made later are served too.
class FocusedButtonEnter final : public QObject {
  public:
    explicit FocusedButtonEnter(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && window->focusWidget() == nullptr) openOnDefault(*window);
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (button == nullptr || button->window() != watched || !button->isEnabled() || !button->isVisible())
            return false;
        // A key held down presses once.
        if (!key->isAutoRepeat()) button->click();
        return true;
    }

  private:
    // A window whose first stop in the Tab order is a push button opens on its default button,
    // so that Enter pressed at once presses the default and not the button that comes first.
    static void openOnDefault(QWidget& window)
    {
        QPushButton* fallback = nullptr;
        for (QPushButton* each : window.findChildren<QPushButton*>())
            if (each->isDefault() && each->window() == &window && each->isVisible() && each->isEnabled())
                fallback = each;
        if (fallback == nullptr) return;
        for (QWidget* next = window.nextInFocusChain(); next != &window; next = next->nextInFocusChain()) {
            if (!isTabStop(*next, window)) continue;
            if (qobject_cast<QPushButton*>(next) != nullptr && next != fallback) fallback->setFocus();
            return;
        }
    }
};

} // namespace

void setLabelButton(QWidget& label)
{
    if (label.property(kLabelButton).toBool()) return;
    label.setProperty(kLabelButton, true);
    new LabelButtonKeys(label);
}

bool isTabStop(const QWidget& widget, const QWidget& window)
{
    return !widget.isWindow() && widget.window() == &window && takesTab(&widget) && widget.focusProxy() == nullptr &&
           widget.isVisible() && widget.isEnabled();
}

void setDefaultButton(QWidget& window, QPushButton* button)
{
    if (!window.property(kButtonsTakeEnter).toBool()) {
        window.setProperty(kButtonsTakeEnter, true);
        new FocusedButtonEnter(window);
    }
    for (QPushButton* each : window.findChildren<QPushButton*>()) {
        each->setAutoDefault(false);
        if (each != button) each->setDefault(false);
    }
    if (button != nullptr) button->setDefault(true);
}

// Set while a pass of requestReadingTabOrder waits in the event loop.
const char* const kTabOrderPending = "readingTabOrderPending";

void setReadingTabOrder(QWidget& window)
{
    // This pass serves any that waits.
    window.setProperty(kTabOrderPending, false);
    std::vector<QWidget*> controls;
    collectControls(window, controls);
    for (size_t i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

void requestReadingTabOrder(QWidget& window)
{
    if (window.property(kTabOrderPending).toBool()) return;
    window.setProperty(kTabOrderPending, true);
    QMetaObject::invokeMethod(
        &window,
        [target = &window] {
            if (target->property(kTabOrderPending).toBool()) setReadingTabOrder(*target);
        },
        Qt::QueuedConnection);
}

void UnloadingDialog::reject()
{
    close();
}

void UnloadingDialog::closeEvent(QCloseEvent* event)
{
    if (!isVisible()) {
        event->accept();
        return;
    }
    if (!queryClose()) {
        event->ignore();
        return;
    }
    // Hides the window and ends its exec() as a rejection; the close event is this one.
    QDialog::reject();
    event->accept();
}

} // namespace tarvex
