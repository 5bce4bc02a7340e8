#include "quote_form.h"

#include <stdexcept>
#include <string>

namespace tarvex {

// ---------------------------------------------------------------------------------------------
// FormControl

namespace {

bool isEntryBox(ControlKind kind)
{
    return kind == ControlKind::TextBox || kind == ControlKind::ComboBox || kind == ControlKind::Grid;
}

} // namespace

FormControl::FormControl(QuoteForm& form, ControlKind kind, QString name, int index)
    : m_form(form), m_kind(kind), m_name(std::move(name)), m_index(index),
      m_backColour(isEntryBox(kind) ? formColour::WindowBackground : formColour::ButtonFace),
      m_foreColour(isEntryBox(kind) ? formColour::WindowText : formColour::ButtonText)
{
}

QString FormControl::objectName() const
{
    return m_index < 0 ? m_name : m_name + QLatin1Char('_') + QString::number(m_index);
}

void FormControl::notify(ControlProperty property)
{
    m_form.changed(*this, property);
}

void FormControl::setText(const QString& text)
{
    const bool textChanged = text != m_text;
    m_text = text;
    if (m_kind == ControlKind::ComboBox) {
        const int match = static_cast<int>(m_items.indexOf(text));
        if (match != m_listIndex) {
            m_listIndex = match;
            if (textChanged) notify(ControlProperty::Text);
            notify(ControlProperty::ListIndex);
            return;
        }
    }
    if (textChanged) notify(ControlProperty::Text);
}

void FormControl::setValue(int value)
{
    if (value == m_value) return;
    m_value = value;
    notify(ControlProperty::Value);
    // Option buttons of one array share a frame: only one of them is selected.
    if (m_kind == ControlKind::OptionButton && value != 0 && m_array != nullptr) {
        for (int i = 0; i < m_array->size(); ++i) {
            FormControl& other = m_array->at(i);
            if (&other != this) other.setValue(0);
        }
    }
}

void FormControl::setEnabled(bool enabled)
{
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    notify(ControlProperty::Enabled);
}

void FormControl::setVisible(bool visible)
{
    if (visible == m_visible) return;
    m_visible = visible;
    notify(ControlProperty::Visible);
}

void FormControl::setCaption(const QString& caption)
{
    if (caption == m_caption) return;
    m_caption = caption;
    if (m_autoSize) setWidth(textWidth(caption));
    notify(ControlProperty::Caption);
}

void FormControl::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    if (autoSize) setWidth(textWidth(m_caption));
}

int FormControl::textWidth(const QString& text)
{
    int twips = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) ||
                          (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0xF900 && u <= 0xFAFF) ||
                          (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60) || (u >= 0xFFE0 && u <= 0xFFE6);
        twips += wide ? 180 : 90;
    }
    return twips;
}

void FormControl::addItem(const QString& item)
{
    m_items.append(item);
    notify(ControlProperty::Items);
}

void FormControl::clearItems()
{
    if (m_items.isEmpty() && m_listIndex < 0) return;
    m_items.clear();
    m_listIndex = -1;
    notify(ControlProperty::Items);
}

void FormControl::removeItem(int index)
{
    if (index < 0 || index >= listCount()) return;
    m_items.removeAt(index);
    const bool selected = index == m_listIndex;
    if (selected) {
        m_listIndex = -1;
        m_text.clear();
    } else if (index < m_listIndex) {
        --m_listIndex;
    }
    notify(ControlProperty::Items);
    if (selected) {
        notify(ControlProperty::Text);
        notify(ControlProperty::ListIndex);
    }
}

void FormControl::setListIndex(int index)
{
    if (index < -1 || index >= listCount()) index = -1;
    const QString text = index < 0 ? QString() : m_items.at(index);
    const bool textChanged = text != m_text;
    const bool indexChanged = index != m_listIndex;
    m_listIndex = index;
    m_text = text;
    if (textChanged) notify(ControlProperty::Text);
    if (indexChanged) notify(ControlProperty::ListIndex);
}

void FormControl::setLeft(int twips)
{
    if (twips == m_left) return;
    m_left = twips;
    notify(ControlProperty::Left);
}

void FormControl::setTop(int twips)
{
    if (twips == m_top) return;
    m_top = twips;
    notify(ControlProperty::Top);
}

void FormControl::setWidth(int twips)
{
    if (twips == m_width) return;
    m_width = twips;
    notify(ControlProperty::Width);
}

void FormControl::setHeight(int twips)
{
    if (twips == m_height) return;
    m_height = twips;
    notify(ControlProperty::Height);
}

void FormControl::setPicture(const QString& picture)
{
    if (picture == m_picture) return;
    m_picture = picture;
    notify(ControlProperty::Picture);
}

void FormControl::setToolTip(const QString& toolTip)
{
    if (toolTip == m_toolTip) return;
    m_toolTip = toolTip;
    notify(ControlProperty::ToolTip);
}

void FormControl::setFocus(bool selectAll)
{
    m_form.m_focusRequest = FocusRequest{m_name, m_index, selectAll};
    notify(ControlProperty::Focus);
}

void FormControl::setReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly) return;
    m_readOnly = readOnly;
    notify(ControlProperty::ReadOnly);
}

void FormControl::setBackColour(quint32 colour)
{
    if (colour == m_backColour) return;
    m_backColour = colour;
    notify(ControlProperty::BackColour);
}

void FormControl::setForeColour(quint32 colour)
{
    if (colour == m_foreColour) return;
    m_foreColour = colour;
    notify(ControlProperty::ForeColour);
}

void FormControl::setMaxLength(int length)
{
    if (length == m_maxLength) return;
    m_maxLength = length;
    notify(ControlProperty::MaxLength);
}

void FormControl::setBorder(bool border)
{
    if (border == m_border) return;
    m_border = border;
    notify(ControlProperty::Border);
}

void FormControl::setUnderline(bool underline)
{
    if (underline == m_underline) return;
    m_underline = underline;
    notify(ControlProperty::Underline);
}

void FormControl::copyDesignOf(const FormControl& other)
{
    m_text = other.m_text;
    m_value = other.m_value;
    m_enabled = other.m_enabled;
    m_visible = false;
    m_caption = other.m_caption;
    m_left = other.m_left;
    m_width = other.m_width;
    m_height = other.m_height;
    m_readOnly = other.m_readOnly;
    m_backColour = other.m_backColour;
    m_foreColour = other.m_foreColour;
    m_maxLength = other.m_maxLength;
    m_border = other.m_border;
    m_underline = other.m_underline;
    m_autoSize = other.m_autoSize;
}

// ---------------------------------------------------------------------------------------------
// ControlArray

ControlArray::ControlArray(QuoteForm& form, ControlKind kind, const QString& name, int count)
    : m_form(form), m_kind(kind), m_name(name)
{
    m_items.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        m_items.push_back(std::make_unique<FormControl>(form, kind, name, i));
        m_items.back()->m_array = this;
    }
}

FormControl& ControlArray::load(int index)
{
    if (index != size() || index == 0)
        throw std::out_of_range("control array " + m_name.toStdString() + ": element " + std::to_string(index) +
                                " is not the next free one");
    auto element = std::make_unique<FormControl>(m_form, m_kind, m_name, index);
    element->m_array = this;
    element->copyDesignOf(*m_items.front());
    m_items.push_back(std::move(element));
    if (m_form.m_observer != nullptr) m_form.m_observer->elementLoaded(*this, index);
    return *m_items.back();
}

void ControlArray::unload(int index)
{
    if (index != size() - 1 || index < 1)
        throw std::out_of_range("control array " + m_name.toStdString() + ": element " + std::to_string(index) +
                                " is not the highest loaded one");
    if (m_form.m_observer != nullptr) m_form.m_observer->elementUnloading(*this, index);
    m_items.pop_back();
}

void ControlArray::unloadAboveFirst()
{
    for (int i = size() - 1; i >= 1; --i)
        unload(i);
}

// ---------------------------------------------------------------------------------------------
// QuoteForm

namespace {

void setItems(FormControl& combo, const QStringList& items)
{
    for (const QString& item : items)
        combo.addItem(item);
}

} // namespace

QuoteForm::QuoteForm()
    : strTxtYS(*this, ControlKind::TextBox, QStringLiteral("strTxtYS"), 4),
      strTxtYSpS(*this, ControlKind::TextBox, QStringLiteral("strTxtYSpS"), 3),
      StrComYJ(*this, ControlKind::ComboBox, QStringLiteral("StrComYJ"), 6),
      StrComYStype(*this, ControlKind::ComboBox, QStringLiteral("StrComYStype")),
      StrComCL(*this, ControlKind::ComboBox, QStringLiteral("StrComCL"), 4),
      StrSeetGG(*this, ControlKind::ComboBox, QStringLiteral("StrSeetGG"), 2),
      strTxtSeet(*this, ControlKind::TextBox, QStringLiteral("strTxtSeet"), 8),
      strTxtBK(*this, ControlKind::TextBox, QStringLiteral("strTxtBK"), 8),
      strTxtFM(*this, ControlKind::TextBox, QStringLiteral("strTxtFM"), 4),
      CheTwoFlim(*this, ControlKind::CheckBox, QStringLiteral("CheTwoFlim")),
      strTxtTJ(*this, ControlKind::TextBox, QStringLiteral("strTxtTJ"), 3),
      strCheYT(*this, ControlKind::CheckBox, QStringLiteral("strCheYT")),
      strTxtYT(*this, ControlKind::TextBox, QStringLiteral("strTxtYT")),
      strOpt(*this, ControlKind::OptionButton, QStringLiteral("strOpt"), 4),
      strChe(*this, ControlKind::CheckBox, QStringLiteral("strChe"), 2),
      StrComGy(*this, ControlKind::ComboBox, QStringLiteral("StrComGy")),
      La(*this, ControlKind::Label, QStringLiteral("La")),
      CheCTP(*this, ControlKind::CheckBox, QStringLiteral("CheCTP")),
      LabZs(*this, ControlKind::Label, QStringLiteral("LabZs"), 2),
      labSelKF(*this, ControlKind::Label, QStringLiteral("labSelKF")),
      strTxtFNx(*this, ControlKind::TextBox, QStringLiteral("strTxtFNx"), 2),
      strTxtNx(*this, ControlKind::TextBox, QStringLiteral("strTxtNx"), 4),
      StrComBook(*this, ControlKind::ComboBox, QStringLiteral("StrComBook")),
      OptPJZ(*this, ControlKind::OptionButton, QStringLiteral("OptPJZ"), 3),
      OptJJZ(*this, ControlKind::OptionButton, QStringLiteral("OptJJZ"), 2),
      CheBookJJZ(*this, ControlKind::CheckBox, QStringLiteral("CheBookJJZ")),
      CheFM(*this, ControlKind::CheckBox, QStringLiteral("CheFM"), 5),
      CheFMlk(*this, ControlKind::CheckBox, QStringLiteral("CheFMlk")),
      picFmKF(*this, ControlKind::PictureBox, QStringLiteral("picFmKF")),
      CheYSopen(*this, ControlKind::CheckBox, QStringLiteral("CheYSopen")),
      CheYSopenF(*this, ControlKind::CheckBox, QStringLiteral("CheYSopenF")),
      TxtYSopen(*this, ControlKind::TextBox, QStringLiteral("TxtYSopen"), 3),
      TxtYSopenF(*this, ControlKind::TextBox, QStringLiteral("TxtYSopenF"), 3),
      Label10(*this, ControlKind::Label, QStringLiteral("Label10"), 2), SizeModeText(QStringLiteral("标准"))
{
    // The window's design-time state; no observer is attached yet, so nothing is told.
    strTxtYS[JobRow::Quantity].setText(QStringLiteral("10000"));
    strTxtYS[JobRow::FrontColours].setText(QStringLiteral("4"));
    strTxtYS[JobRow::BackColours].setText(QStringLiteral("0"));
    strTxtYS[JobRow::SpotColours].setText(QStringLiteral("0"));

    strTxtYSpS[SheetRow::Division].setText(QStringLiteral("2"));
    strTxtYSpS[SheetRow::CustomHeight].setText(QStringLiteral("0"));
    strTxtYSpS[SheetRow::CustomHeight].setVisible(false); // shown only for a custom sheet
    strTxtYSpS[SheetRow::Ups].setText(QStringLiteral("16"));

    for (const PaperRow box : {PaperRow::Spoilage, PaperRow::PerSheet, PaperRow::PerTonne, PaperRow::PerSquareMetre}) {
        strTxtSeet[box].setText(QStringLiteral("0"));
        strTxtBK[box].setText(QStringLiteral("0"));
    }

    CheTwoFlim.setCaption(QStringLiteral("双面覆膜"));
    strCheYT.setCaption(QStringLiteral("局部压凸"));
    strTxtYT.setVisible(false);
    CheCTP.setCaption(QStringLiteral("采用CTP制版"));
    strChe[FinishSwitch::DieCutting].setCaption(QStringLiteral("模切"));
    strChe[FinishSwitch::SurfaceFinishing].setCaption(QStringLiteral("纸面处理"));

    // The surface-finishing row: four options side by side, the kind list placed between
    // them when an option needs one.
    const QStringList finishes{QStringLiteral("压纹"), QStringLiteral("浮雕"), QStringLiteral("上油"),
                               QStringLiteral("磨光")};
    int left = 120;
    for (int i = 0; i < strOpt.size(); ++i) {
        strOpt.at(i).setCaption(finishes.at(i));
        strOpt.at(i).setLeft(left);
        strOpt.at(i).setWidth(735);
        strOpt.at(i).setHeight(255);
        left += 735 + 30;
    }
    StrComGy.setWidth(1215);
    StrComGy.setHeight(300);
    StrComGy.setVisible(false);
    La.setCaption(QStringLiteral("请输入单个产品要压纹的面积(平方厘米)"));
    La.setVisible(false);

    labSelKF.setCaption(QStringLiteral("正度"));

    setItems(StrComBook, {QStringLiteral("精装"), QStringLiteral("假精装"), QStringLiteral("简装"),
                          QStringLiteral("骑马装"), QStringLiteral("无")});
    const QStringList methods{QStringLiteral("胶订"), QStringLiteral("锁线"), QStringLiteral("平订")};
    for (int i = 0; i < OptPJZ.size(); ++i)
        OptPJZ.at(i).setCaption(methods.at(i));
    for (int i = 0; i < OptJJZ.size(); ++i)
        OptJJZ.at(i).setCaption(methods.at(i));
    CheBookJJZ.setCaption(QStringLiteral("胶订"));
    const QStringList extras{QStringLiteral("贴纱布"), QStringLiteral("贴丝带"), QStringLiteral("贴脊头布"),
                             QStringLiteral("上护封"), QStringLiteral("封面起脊")};
    for (int i = 0; i < CheFM.size(); ++i)
        CheFM.at(i).setCaption(extras.at(i));
    CheFMlk.setCaption(QStringLiteral("封面有勒口"));

    // Start-up fee group: the picture box's height decides how many rows show.
    picFmKF.setHeight(360);
    CheYSopen.setCaption(QStringLiteral("印刷开机费"));
    Label10[StartupGroup::Product].setCaption(QStringLiteral("装版套数"));
    CheYSopenF.setCaption(QStringLiteral("封面开机费"));
    Label10[StartupGroup::Cover].setCaption(QStringLiteral("装版套数"));
    restoreStartupGroupLayout();
}

void QuoteForm::restoreStartupGroupLayout()
{
    // One row per 405 twips: the fee, the plate sets, the cover's fee, the cover's plate sets.
    CheYSopen.setTop(60);
    TxtYSopen[StartupRow::Fee].setTop(45);
    TxtYSopen[StartupRow::KeptFee].setTop(45);
    Label10[StartupGroup::Product].setTop(465);
    TxtYSopen[StartupRow::SetUps].setTop(450);
    CheYSopenF.setTop(870);
    TxtYSopenF[StartupRow::Fee].setTop(855);
    TxtYSopenF[StartupRow::KeptFee].setTop(855);
    Label10[StartupGroup::Cover].setTop(1275);
    TxtYSopenF[StartupRow::SetUps].setTop(1260);
    for (FormControl* row :
         {&Label10[StartupGroup::Product], &TxtYSopen[StartupRow::SetUps], &TxtYSopenF[StartupRow::Fee]})
        row->setVisible(true);
}

void QuoteForm::changed(FormControl& control, ControlProperty property)
{
    if (m_observer != nullptr) m_observer->controlChanged(control, property);
}

} // namespace tarvex
