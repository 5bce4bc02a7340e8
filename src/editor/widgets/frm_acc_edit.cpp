/*
 * Builds the price-table editor window and binds its widgets to PriceTableEditor, which holds the
 * state. User acts go through act(), which runs a logic handler and then lets showControls redraw
 * the widgets from that state. Redrawing itself raises tab and selection signals, so m_showing is
 * set meanwhile and the connected slots ignore them. The grid shows the logic's model directly:
 * CellDelegate reports accepted and refused edits, and followCursor keeps the view on the model's
 * position. The constructor makes the widgets, connects them and only then runs Form_Load;
 * Form_Activate follows on showing and Form_QueryUnload decides on closing.
 */
#include "frm_acc_edit.h"

#include "platform/prompt_service.h"
#include "platform/widgets/widget_building.h"
#include "rules_page_view.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaProperty>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>
#include <utility>

namespace tarvex {

namespace {

// Indexed by group, in the order of the tabs. showTableButtons appends the button's index, so the
// third button of group 2 is named OptYS_2.
const char* const kButtonArrays[editorCatalogue::kGroupCount] = {"OptCL", "OptBC", "OptYS",
                                                                 "OptGJ", "OptYQ", "OptBook"};
const char* const kTabCaptions[7] = {"原 材 料", "菲林 板材", "印  刷", "后 加 工", "印前制作", "书版装订", "算价规则"};

QFrame* makeFrame(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1StringView(name));
    frame->setGeometry(geometry);
    return frame;
}

// The grid's cell editing, which says when the model took what was typed: what follows a
// cell's update (the paper prices converted from it) must not follow a text the cell refused,
// and a refused cell, once its message is answered, is where the user goes on.
class CellDelegate final : public QStyledItemDelegate {
  public:
    CellDelegate(std::function<void(int column)> taken, std::function<void(const QModelIndex&)> refused,
                 QObject* parent)
        : QStyledItemDelegate(parent), m_taken(std::move(taken)), m_refused(std::move(refused))
    {
    }

    // Called by Qt when a cell's editor commits. It writes the value itself, instead of leaving
    // that to the base class, to learn from setData whether the model took it.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // The user property is the one an editor class declares as its value, such as the text of
        // a QLineEdit. An editor without one is left to the base class, and then neither callback
        // runs.
        const QByteArray property = editor->metaObject()->userProperty().name();
        if (property.isEmpty()) return QStyledItemDelegate::setModelData(editor, model, index);
        // Only a cell the grid took and that changed sets off what follows an edit.
        const QVariant before = model->data(index, Qt::EditRole);
        // The comparison is between stored values, not with the typed text: an entry that the
        // model turns into the value it already had counts as no change.
        if (!model->setData(index, editor->property(property), Qt::EditRole))
            m_refused(index);
        else if (model->data(index, Qt::EditRole) != before)
            m_taken(index.column());
    }

  private:
    std::function<void(int column)> m_taken;
    std::function<void(const QModelIndex&)> m_refused;
};

} // namespace

// No act may run before the widgets exist, because the redraw at its end touches nearly all of
// them. New widgets that showControls uses must therefore be made ahead of the Form_Load call.
FrmAccEdit::FrmAccEdit(ProgramContext& context, QWidget* parent)
    : UnloadingDialog(parent), m_prompts(context.prompts()), m_logic(context)
{
    setObjectName(QStringLiteral("frmAccEdit"));
    setWindowTitle(QStringLiteral("定价标准库"));
    // The height is only a starting value; showControls sets it again from the converter's
    // windowHeight.
    setFixedSize(11175 / kTwipsPerPixel, 8625 / kTwipsPerPixel);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->setGeometry(10, 8, 725, 104);
    for (int tab = 0; tab < 7; ++tab) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("SSTab1_%1").arg(tab));
        m_tabs->addTab(page, QString::fromUtf8(kTabCaptions[tab]));
        // Tabs past the table groups, such as the rules tab, get no button frame. The frames start
        // empty and are filled by showTableButtons.
        if (tab < editorCatalogue::kGroupCount) {
            m_groupFrames[tab] = makeFrame(page, "FraCL", QRect(4, 6, 712, 30));
            m_groupFrames[tab]->setObjectName(QStringLiteral("FraCL_%1").arg(tab));
        }
    }
    QWidget* materials = m_tabs->widget(0);
    m_cheAutoOk = new QCheckBox(QStringLiteral("价格自动换算"), materials);
    m_cheAutoOk->setObjectName(QStringLiteral("CheAutoOk"));
    m_cheAutoOk->setGeometry(10, 40, 130, 24);
    m_cmdNollSeet = makeButton(materials, "CmdNollSeet", QStringLiteral("清空记录"), QRect(150, 38, 90, 28));
    m_cmdflexible = makeButton(materials, "Cmdflexible", QStringLiteral("打开换算器"), QRect(250, 38, 100, 28));
    const auto actHere = [this](const std::function<void()>& handler) { act(handler); };
    // Laid at the grid's top and with the grid's size, so it takes the grid's place; showControls
    // switches the two by separate flags, gridVisible and FraGDTp.
    m_dieCutFrame = new DieCutFrame(m_logic, actHere, this);
    m_dieCutFrame->setGeometry(37, 228, 690, 252);
    m_fraGDTp = m_dieCutFrame;

    const QString page0 =
        QStringLiteral("定价标准库是您计算产品价格的核心数据,您必须编辑准确无误,否则将影响计价的准确性");
    makeLabel(this, "Label9_0", page0, QRect(32, 118, 700, 20));
    QLabel* label91 = makeLabel(
        this, "Label9_1", QStringLiteral("由于地域和市场环境的不同,工价计算方法十分复杂,所以您必须首先制定一个符合您"),
        QRect(32, 138, 700, 20));
    label91->hide();
    m_label9Hint = makeLabel(this, "Label9_2", QString(), QRect(32, 138, 700, 20));
    m_label9Hint->setStyleSheet(QStringLiteral("color: #000080;"));

    m_fraTitTp = makeFrame(this, "FraTitTp", QRect(32, 164, 690, 56));
    m_fraTitTp->setFrameShape(QFrame::StyledPanel);
    for (int i = 0; i < 2; ++i) {
        m_labHelp[i] = makeLabel(m_fraTitTp, "LabHelp", QString(), QRect(8, 4 + 24 * i, 676, 22));
        m_labHelp[i]->setObjectName(QStringLiteral("LabHelp_%1").arg(i));
    }

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("DataGrid1"));
    m_grid->setGeometry(555 / kTwipsPerPixel, 228, 690, 252);
    // setModel gives the view a new selection model. The selection connections below belong to
    // that one, so the model has to be set first and would need them made again if it were
    // replaced.
    m_grid->setModel(&m_logic.grid());
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The column widths are those the tables were designed with, for a smaller face than
    // the window's; a date fills its column in this one.
    QFont gridFont = m_grid->font();
    gridFont.setPointSizeF(gridFont.pointSizeF() * 0.85);
    m_grid->setFont(gridFont);
    // Fixed row heights: a long table is never measured row by row.
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Tab leaves the grid for the next control; the arrow keys move between cells.
    m_grid->setTabKeyNavigation(false);
    m_grid->installEventFilter(this);
    // The view does not own its delegate, so m_grid is passed as its parent to have it deleted. An
    // accepted edit runs a logic handler through act(); a refused one only brings the cursor back.
    m_grid->setItemDelegate(new CellDelegate(
        [this](int column) { act([this, column] { m_logic.cellEditors().DataGrid1_AfterColUpdate(column); }); },
        [this](const QModelIndex& cell) { returnToCell(cell); }, m_grid));

    m_picButtons = makeFrame(this, "picButtons", QRect(37, 486, 690, 34));
    m_cmdAdd = makeButton(m_picButtons, "cmdAdd", QStringLiteral("添 加"), QRect(0, 2, 84, 30));
    m_cmdDelete = makeButton(m_picButtons, "cmdDelete", QStringLiteral("删 除"), QRect(92, 2, 84, 30));
    m_cmdUpdate = makeButton(m_picButtons, "cmdUpdate", QStringLiteral("保 存"), QRect(184, 2, 84, 30));
    m_cmdRevocation = makeButton(m_picButtons, "CmdRevocation", QStringLiteral("撤销修改"), QRect(276, 2, 84, 30));
    m_cmdClose = makeButton(m_picButtons, "cmdClose", QStringLiteral("关 闭"), QRect(368, 2, 84, 30));

    m_rulesPage = new RulesPageView(
        m_logic, [this](const std::function<void()>& handler) { act(handler); }, this);

    m_record = makeLabel(this, "datPrimaryRS", QString(), QRect(37, 528, 200, 24));
    m_record->setFrameShape(QFrame::StyledPanel);
    makeLabel(this, "LabComTable", QStringLiteral("至今未编辑过的表"), QRect(400, 530, 120, 22));
    m_comTable = new QComboBox(this);
    m_comTable->setObjectName(QStringLiteral("ComTable"));
    m_comTable->setGeometry(522, 528, 205, 26);

    // The converters open below the window's lower edge.
    m_ssTab2 = new ConverterPanel(m_logic, actHere, this);
    m_ssTab2->setGeometry(270 / kTwipsPerPixel, 560, 10590 / kTwipsPerPixel, 112);
    m_ssTab2->hide();
    // A child of the viewport, so that the cell rectangles from visualRect, which are in viewport
    // coordinates, can be used unchanged in showCellCombo.
    m_combo1 = new QComboBox(m_grid->viewport());
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_combo1->hide();

    // Lets the logic ask for a redraw by itself. A request that arrives during a redraw returns at
    // once because of m_showing.
    m_logic.changed = [this] { showControls(); };
    // Connected after the tabs are added, as the first addTab already emits currentChanged. The
    // m_showing test keeps the setCurrentIndex of a redraw from counting as the user's choice.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        if (m_showing) return;
        act([this, tab] { m_logic.SSTab1_Click(tab); });
    });
    // The rules tab chosen again while it shows: the logic reads a row it could not read before
    // and keeps a rule change waiting to be stored.
    connect(m_tabs, &QTabWidget::tabBarClicked, this, [this](int tab) {
        if (m_showing || tab != m_tabs->currentIndex() || tab != PriceTableEditor::kRulesTab) return;
        act([this, tab] { m_logic.SSTab1_Click(tab); });
    });
    // Positions count from 1, so row 0 becomes position 1. The position is set before the act
    // because the redraw at the act's end moves the view to the model's position and would
    // otherwise undo the user's move.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (m_showing || !current.isValid()) return;
                m_logic.grid().setPosition(current.row() + 1);
                act([this] { m_logic.DataGrid1_SelChange(); });
            });
    connect(m_grid, &QTableView::pressed, this, [this] { act([this] { m_logic.DataGrid1_Click(); }); });
    // Raised for a move within a row as well, where currentRowChanged stays silent; a move to
    // another row raises both.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (m_showing || !current.isValid()) return;
        m_logic.grid().setPosition(current.row() + 1);
        act([this, column = current.column()] { m_logic.cellEditors().DataGrid1_RowColChange(column); });
    });
    connect(m_combo1, &QComboBox::activated, this,
            [this](int index) { act([this, index] { m_logic.cellEditors().Combo1_Click(index); }); });
    // Only the list is hidden: a scroll also comes while the window is being taken down.
    const auto hideCombo = [this] {
        // The logic is told as well as the widget, since showCellCombo follows the logic's state
        // at the next redraw.
        m_logic.cellEditors().hideCombo();
        m_combo1->hide();
    };
    connect(m_grid, &QTableView::doubleClicked, this, hideCombo);
    connect(m_grid->verticalScrollBar(), &QScrollBar::valueChanged, this, hideCombo);
    connect(m_grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, hideCombo);
    // The tick is written into the controls first; without that the redraw would set the box back
    // to its former state.
    connect(m_cheAutoOk, &QCheckBox::clicked, this,
            [this](bool checked) { act([this, checked] { m_logic.controls().CheAutoOkChecked = checked; }); });
    connect(m_cmdflexible, &QPushButton::clicked, this, [this] {
        act([this] {
            m_logic.cellEditors().hideCombo();
            m_logic.converters().Cmdflexible_Click(m_logic.CurrentTable());
        });
    });
    // An edit made while the grid does not yet count as modified runs the same handler as a click
    // in it. Once GridModified() holds, further edits need no act from here.
    connect(&m_logic.grid(), &PriceGridModel::edited, this, [this] {
        if (!m_logic.GridModified()) act([this] { m_logic.DataGrid1_Click(); });
    });
    connect(&m_logic.grid(), &PriceGridModel::positionChanged, this, [this](int position) { followCursor(position); });
    connect(m_cmdAdd, &QPushButton::clicked, this, [this] { act([this] { m_logic.cmdAdd_Click(); }); });
    connect(m_cmdDelete, &QPushButton::clicked, this, [this] { act([this] { m_logic.cmdDelete_Click(); }); });
    connect(m_cmdUpdate, &QPushButton::clicked, this, [this] { act([this] { m_logic.cmdUpdate_Click(); }); });
    connect(m_cmdRevocation, &QPushButton::clicked, this, [this] { act([this] { m_logic.CmdRevocation_Click(); }); });
    connect(m_cmdNollSeet, &QPushButton::clicked, this, [this] { act([this] { m_logic.CmdNollSeet_Click(); }); });
    // close() sends the same close event as the window's own close button, so both ways out are
    // treated alike.
    connect(m_cmdClose, &QPushButton::clicked, this, [this] { close(); });
    connect(m_comTable, &QComboBox::activated, this, [this](int index) {
        // The entry is passed by its text, read before the act because a redraw may refill the
        // list.
        const QString text = m_comTable->itemText(index);
        act([this, text] { m_logic.ComTable_Click(text); });
    });

    // The first redraw comes with this call and makes the table buttons, so the Tab order is set
    // after it.
    act([this] { m_logic.Form_Load(); });
    // No button of the editor is pressed by Enter: each of them stores or deletes.
    setDefaultButton(*this);
    setReadingTabOrder(*this);
}

// The widgets are taken down after this window's own members and its logic: a scroll bar or
// tab that signals on its way out must not reach a handler any more.
FrmAccEdit::~FrmAccEdit()
{
    // findChildren searches the whole tree, so the scroll bars and the header inside the grid are
    // covered too. It has to happen in the destructor's body, while the members that the slots use
    // still exist.
    for (QObject* child : findChildren<QObject*>())
        child->blockSignals(true);
}

void FrmAccEdit::showModal()
{
    exec();
}

void FrmAccEdit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs at each show event, not once per window, so Form_Activate has to bear repeated calls.
    act([this] { m_logic.Form_Activate(); });
}

bool FrmAccEdit::queryClose()
{
    // A step that failed on its way keeps the window and its edits.
    bool close = false;
    act([&] { close = m_logic.Form_QueryUnload(); });
    return close;
}

bool FrmAccEdit::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the grid starts the cell's edit, and while a cell is edited its editor commits
    // it; either way the key stops at the grid.
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Pressed on the grid itself, not passed up from a cell's editor or the pick list.
            if (m_grid->hasFocus() && m_grid->currentIndex().isValid()) m_grid->edit(m_grid->currentIndex());
            return true;
        }
    }
    return UnloadingDialog::eventFilter(watched, event);
}

// The redraw follows whatever the handler did. A tab, tick or radio button that Qt has already
// switched on the user's click thus falls back to the logic's state when the handler did not adopt
// it.
void FrmAccEdit::act(const std::function<void()>& handler)
{
    runShowingErrors(m_prompts, handler);
    showControls();
}

void FrmAccEdit::returnToCell(const QModelIndex& cell)
{
    // The message box took the focus while the cell's editor went; without this, the window
    // would hand it to its first control when it is active again, and the next keys go astray.
    if (!cell.isValid() || !m_grid->isVisible()) return;
    // m_showing is not set here: if the cursor has left the cell meanwhile, this raises the usual
    // selection signals and the logic follows back to it.
    m_grid->setCurrentIndex(cell);
    m_grid->setFocus(Qt::OtherFocusReason);
}

void FrmAccEdit::followCursor(int position)
{
    QItemSelectionModel* selection = m_grid->selectionModel();
    // A redraw calls this function itself once it is done, so a position change that comes in the
    // middle of one can be passed over.
    if (!selection || m_showing) return;
    // Position 5 is row 4. Position 0 gives -1 and, like one past the last row, leaves the view's
    // cursor where it is.
    const int row = position - 1;
    if (row < 0 || row >= m_logic.grid().rowCount()) return;
    // The cursor keeps its column; without a current cell column() is -1, which becomes the first
    // column.
    const int column = std::max(0, m_grid->currentIndex().column());
    // Set around the move so that the selection signals do not write the position back and start
    // an act.
    m_showing = true;
    m_grid->setCurrentIndex(m_logic.grid().index(row, column));
    m_showing = false;
}

// Fits a group's radio buttons to the logic's list and returns true when new ones were made, which
// tells showControls to renew the Tab order. Buttons are reused and never deleted: with five made,
// a list of three hides the last two, and a later list of seven adds two more.
bool FrmAccEdit::showTableButtons(int group)
{
    const std::vector<TableButton>& buttons = m_logic.controls().tableButtons[group];
    std::vector<QRadioButton*>& shown = m_tableButtons[group];
    // Taken before the loop, which brings the sizes level.
    const bool made = shown.size() < buttons.size();
    while (shown.size() < buttons.size()) {
        // The captured index is the button's place in the vector. As the vector only grows at its
        // end, a reused button keeps addressing the same entry of the group.
        const int index = static_cast<int>(shown.size());
        auto* button = new QRadioButton(m_groupFrames[group]);
        button->setObjectName(QStringLiteral("%1_%2").arg(QLatin1StringView(kButtonArrays[group])).arg(index));
        // The selected flags come from the logic one by one; an auto-exclusive group would refuse
        // to uncheck its checked button.
        button->setAutoExclusive(false);
        connect(button, &QRadioButton::clicked, this,
                [this, group, index] { act([this, group, index] { m_logic.tableButtonClick(group, index); }); });
        shown.push_back(button);
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        QRadioButton* button = shown[i];
        if (i >= buttons.size()) {
            button->hide();
            continue;
        }
        const TableButton& b = buttons[i];
        button->setText(b.caption);
        button->setChecked(b.selected);
        button->setEnabled(b.enabled);
        button->setGeometry(b.left / kTwipsPerPixel, 3, b.width / kTwipsPerPixel, 24);
        QString style;
        // Highlighting wins over green when both are set, and an empty style removes what an
        // earlier redraw left.
        if (b.highlighted)
            style = QStringLiteral("QRadioButton { background: #808080; color: #ffffff; }");
        else if (b.green)
            style = QStringLiteral("QRadioButton { color: rgb(0, 128, 0); }");
        button->setStyleSheet(style);
        button->show();
    }
    return made;
}

// Copies the whole state of the logic into the widgets. It may be called at any moment after
// construction: a call from within a running redraw does nothing.
void FrmAccEdit::showControls()
{
    if (m_showing) return;
    m_showing = true;
    const EditorControls& c = m_logic.controls();
    // Enabling comes before the current tab is set, because Qt leaves a current tab that gets
    // disabled and would pick another by itself.
    for (int tab = 0; tab < 7; ++tab)
        m_tabs->setTabEnabled(tab, c.tabEnabled[tab]);
    m_tabs->setCurrentIndex(c.tab);
    bool made = false;
    // The call stands to the left of the ||, so it runs for every group; the other way round, the
    // first group with new buttons would keep the later ones from being drawn.
    for (int group = 0; group < editorCatalogue::kGroupCount; ++group)
        made = showTableButtons(group) || made;
    // New table buttons take their places in the Tab order, all groups in one pass.
    if (made) setReadingTabOrder(*this);
    for (int i = 0; i < 2; ++i)
        m_labHelp[i]->setText(c.LabHelp[i]);
    m_label9Hint->setText(c.Label9_2);
    m_fraTitTp->setVisible(c.FraTitTp);
    m_rulesPage->showControls();
    m_grid->setVisible(c.gridVisible);
    m_fraGDTp->setVisible(c.FraGDTp);
    m_cheAutoOk->setVisible(c.CheAutoOkVisible);
    m_cheAutoOk->setChecked(c.CheAutoOkChecked);
    m_cmdflexible->setVisible(c.CmdflexibleVisible);
    m_cmdflexible->setEnabled(c.CmdflexibleEnabled);
    const ConverterControls& converter = m_logic.converters().controls();
    m_cmdflexible->setText(converter.CmdflexibleCaption);
    // The window grows and shrinks with the converter panel, which lies below the normal lower
    // edge.
    setFixedHeight(converter.windowHeight / kTwipsPerPixel);
    m_ssTab2->setVisible(converter.open());
    m_ssTab2->showControls();
    m_dieCutFrame->showControls();
    m_picButtons->setVisible(c.picButtons);
    const std::pair<QPushButton*, const EditorButton*> buttons[] = {
        {m_cmdAdd, &c.cmdAdd},       {m_cmdUpdate, &c.cmdUpdate},
        {m_cmdDelete, &c.cmdDelete}, {m_cmdRevocation, &c.CmdRevocation},
        {m_cmdClose, &c.cmdClose},   {m_cmdNollSeet, &c.CmdNollSeet},
    };
    for (const auto& [button, state] : buttons) {
        button->setEnabled(state->enabled);
        button->setText(state->caption);
    }
    m_record->setText(c.recordCaption);
    // The counts are compared first, so at(i) stays within the logic's list. Only a list that
    // differs is refilled.
    if (m_comTable->count() != c.ComTable.size() || [&] {
            for (int i = 0; i < m_comTable->count(); ++i)
                if (m_comTable->itemText(i) != c.ComTable.at(i)) return true;
            return false;
        }()) {
        m_comTable->clear();
        m_comTable->addItems(c.ComTable);
    }
    m_comTable->setCurrentIndex(c.ComTableIndex);
    // Layout entry i belongs to grid column i. Widths that already fit are not set again, which
    // spares the view a new layout on each redraw.
    const auto& layout = m_logic.grid().columnLayout();
    for (std::size_t i = 0; i < layout.size(); ++i)
        if (m_grid->columnWidth(static_cast<int>(i)) != layout[i].widthPixels())
            m_grid->setColumnWidth(static_cast<int>(i), layout[i].widthPixels());
    // Cleared before followCursor, which returns at once while the flag is set; it sets the flag
    // again for its own move.
    m_showing = false;
    followCursor(m_logic.grid().position());
    // Comes last because the cell's rectangle depends on the column widths set above and on any
    // scrolling caused by followCursor.
    showCellCombo();
}

// Places the pick list over its cell, or hides it when the logic does not want it, the grid is
// hidden or the cell does not exist. The logic's row counts from 1, so row 0 yields an invalid
// index and hides the list.
void FrmAccEdit::showCellCombo()
{
    const CellComboControls& c = m_logic.cellEditors().controls();
    const QModelIndex cell = m_logic.grid().index(c.row - 1, c.column);
    if (!c.visible || !cell.isValid() || !m_grid->isVisible()) {
        m_combo1->hide();
        return;
    }
    QStringList shown;
    for (int i = 0; i < m_combo1->count(); ++i)
        shown << m_combo1->itemText(i);
    if (shown != c.items) {
        m_combo1->clear();
        m_combo1->addItems(c.items);
    }
    // Set after a possible refill, which would otherwise leave the first entry selected.
    m_combo1->setCurrentIndex(c.index);
    const QRect rect = m_grid->visualRect(cell);
    // The list covers the cell and may reach beyond it: a cell 60 pixels wide with a wanted width
    // of 90 gives 90, while a cell of 120 keeps 120.
    m_combo1->setGeometry(rect.x(), rect.y(), std::max(rect.width(), c.widthTwips / kTwipsPerPixel), rect.height());
    m_combo1->show();
    m_combo1->raise();
}

} // namespace tarvex
