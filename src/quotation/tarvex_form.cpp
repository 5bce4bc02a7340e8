/*
 * Builds the controls of the quotation window and gives them their starting captions, places and
 * visibility. The constructor first creates every control and then runs the design methods, which
 * set each position relative to a container and record that container in m_placements. The
 * containers form chains from a box through its panel, frame and tab up to the window, and
 * windowPlace adds up such a chain to find where a control lies in the window. Many panels share a
 * place and start hidden, so that another part of the program can swap them. Positions are in
 * twips.
 */
#include "tarvex_form.h"

namespace tarvex {

namespace {

// Twips are 1440 to the inch, or 15 to a pixel at 96 pixels per inch, which is why the measures
// here are mostly multiples of 15.
void geometry(FormControl& c, int left, int top, int width, int height)
{
    c.setLeft(left);
    c.setTop(top);
    c.setWidth(width);
    c.setHeight(height);
}

// Heights of the input rows: entry boxes and lists 300 twips, their labels 240 and 45 lower.
constexpr int kBox = 300;
constexpr int kLabel = 240;
// A label set this much lower covers 45 to 285 of a box that covers 0 to 300, so its caption lines
// up with the text in the box.
constexpr int kLabelDrop = 45;

} // namespace

// Members are constructed in the order of their declaration in the class, whatever the order of
// this list. The number after a name is the count of controls in the array, and the caption tables
// further down must supply as many entries.
TarvexForm::TarvexForm()
    : CostPanelControls(static_cast<QuoteForm&>(*this)),
      frmTarvex(*this, ControlKind::Frame, QStringLiteral("frmTarvex")),
      FraTub(*this, ControlKind::Frame, QStringLiteral("FraTub")),
      ImgBox(*this, ControlKind::Image, QStringLiteral("ImgBox"), 2),
      ImgBook(*this, ControlKind::Image, QStringLiteral("ImgBook"), 2),
      ImgPB(*this, ControlKind::Image, QStringLiteral("ImgPB"), 2),
      ImgAcc(*this, ControlKind::Image, QStringLiteral("ImgAcc"), 2),
      FraWav(*this, ControlKind::Frame, QStringLiteral("FraWav")),
      Label1(*this, ControlKind::Label, QStringLiteral("Label1"), 2),
      labLadPrice(*this, ControlKind::Label, QStringLiteral("labLadPrice")),
      LabmLl(*this, ControlKind::Label, QStringLiteral("LabmLl"), 2),
      Label5(*this, ControlKind::Label, QStringLiteral("Label5")),
      labPBTitle(*this, ControlKind::Label, QStringLiteral("labPBTitle"), 1),
      PicBox(*this, ControlKind::PictureBox, QStringLiteral("PicBox")),
      ImgminPc(*this, ControlKind::Image, QStringLiteral("ImgminPc")),
      PicBoxPBshow(*this, ControlKind::PictureBox, QStringLiteral("PicBoxPBshow")),
      ImgmaxPc(*this, ControlKind::Image, QStringLiteral("ImgmaxPc")),
      PicMsgTp(*this, ControlKind::PictureBox, QStringLiteral("PicMsgTp")),
      waitNotice(*this, ControlKind::Label, QStringLiteral("waitNotice")),
      FraSm(*this, ControlKind::Frame, QStringLiteral("FraSm")),
      LabSm(*this, ControlKind::Label, QStringLiteral("LabSm"), 1),
      GridAll(*this, ControlKind::Grid, QStringLiteral("GridAll")),
      SSTab1(*this, ControlKind::TabControl, QStringLiteral("SSTab1")),
      SSTab1Tab(*this, ControlKind::Tab, QStringLiteral("SSTab1Tab"), 7),
      StatusBar2(*this, ControlKind::Label, QStringLiteral("StatusBar2"), 2),
      FraImport(*this, ControlKind::Frame, QStringLiteral("FraImport"), 2),
      StrLab(*this, ControlKind::Label, QStringLiteral("StrLab"), 21),
      Label14(*this, ControlKind::Label, QStringLiteral("Label14"), 2),
      pBookTp(*this, ControlKind::PictureBox, QStringLiteral("pBookTp"), 3),
      Label6(*this, ControlKind::Label, QStringLiteral("Label6")),
      labBookKF(*this, ControlKind::Label, QStringLiteral("labBookKF")),
      coverUnit(*this, ControlKind::Label, QStringLiteral("coverUnit")),
      innerPagesLabel(*this, ControlKind::Label, QStringLiteral("innerPagesLabel")),
      innerDivisionLabel(*this, ControlKind::Label, QStringLiteral("innerDivisionLabel")),
      innerColoursLabel(*this, ControlKind::Label, QStringLiteral("innerColoursLabel")),
      FraFmYJ(*this, ControlKind::Frame, QStringLiteral("FraFmYJ"), 2),
      LabX(*this, ControlKind::Label, QStringLiteral("LabX"), 1),
      LabK(*this, ControlKind::Label, QStringLiteral("LabK")),
      OptPF(*this, ControlKind::OptionButton, QStringLiteral("OptPF")),
      strPicTp(*this, ControlKind::PictureBox, QStringLiteral("strPicTp"), 4),
      Label75(*this, ControlKind::Label, QStringLiteral("Label75"), 2),
      VewFixGrid(*this, ControlKind::Grid, QStringLiteral("VewFixGrid")),
      PicBookTp(*this, ControlKind::PictureBox, QStringLiteral("PicBookTp")),
      SSTab2(*this, ControlKind::TabControl, QStringLiteral("SSTab2")),
      SSTab2Tab(*this, ControlKind::Tab, QStringLiteral("SSTab2Tab"), 4),
      materialHeading(*this, ControlKind::Label, QStringLiteral("materialHeading"), 6),
      ImgCD(*this, ControlKind::Image, QStringLiteral("ImgCD")),
      FraOk(*this, ControlKind::Frame, QStringLiteral("FraOk")),
      LabInputOK(*this, ControlKind::Label, QStringLiteral("LabInputOK")),
      Check1(*this, ControlKind::CheckBox, QStringLiteral("Check1")),
      Frame1(*this, ControlKind::Frame, QStringLiteral("Frame1")),
      Label2(*this, ControlKind::Label, QStringLiteral("Label2")),
      LabDJShow(*this, ControlKind::Label, QStringLiteral("LabDJShow")),
      LabMsg(*this, ControlKind::Label, QStringLiteral("LabMsg"), 1),
      Label11(*this, ControlKind::Label, QStringLiteral("Label11")),
      Label9(*this, ControlKind::Label, QStringLiteral("Label9")),
      modPric(*this, ControlKind::MenuItem, QStringLiteral("modPric")),
      modAuto(*this, ControlKind::MenuItem, QStringLiteral("modAuto")),
      modNoAuto(*this, ControlKind::MenuItem, QStringLiteral("modNoAuto")),
      modHelp(*this, ControlKind::MenuItem, QStringLiteral("modHelp")),
      menudbEdit(*this, ControlKind::MenuItem, QStringLiteral("menudbEdit")),
      menuQovnoPt(*this, ControlKind::MenuItem, QStringLiteral("menuQovnoPt")),
      menuQovn(*this, ControlKind::MenuItem, QStringLiteral("menuQovn")),
      menuCDOpt(*this, ControlKind::MenuItem, QStringLiteral("menuCDOpt")),
      modFrint(*this, ControlKind::MenuItem, QStringLiteral("modFrint")),
      menuReg(*this, ControlKind::MenuItem, QStringLiteral("menuReg")),
      menuHelp(*this, ControlKind::MenuItem, QStringLiteral("menuHelp")),
      menuKF(*this, ControlKind::MenuItem, QStringLiteral("menuKF")),
      menuMaxSeet(*this, ControlKind::MenuItem, QStringLiteral("menuMaxSeet")),
      menuMinSeet(*this, ControlKind::MenuItem, QStringLiteral("menuMinSeet")),
      menuTA(*this, ControlKind::MenuItem, QStringLiteral("menuTA")),
      menuTB(*this, ControlKind::MenuItem, QStringLiteral("menuTB")),
      menuGB(*this, ControlKind::MenuItem, QStringLiteral("menuGB")),
      menuCust(*this, ControlKind::MenuItem, QStringLiteral("menuCust")),
      menuOtherseet(*this, ControlKind::MenuItem, QStringLiteral("menuOtherseet")),
      menuAllSeet(*this, ControlKind::MenuItem, QStringLiteral("menuAllSeet")),
      mzColorMj(*this, ControlKind::MenuItem, QStringLiteral("mzColorMj")),
      menuMj(*this, ControlKind::MenuItem, QStringLiteral("menuMj"), 4),
      menuBookDY(*this, ControlKind::MenuItem, QStringLiteral("menuBookDY")),
      menuDYSb(*this, ControlKind::MenuItem, QStringLiteral("menuDYSb"), 6)
{
    // The design methods run in the body because they store the addresses of controls, all of
    // which exist by now. The containers are linked by pointer only, so a control may be placed in
    // a container that gets its own position later.
    designWindow();
    designInputTab();
    designMaterials();
    designProfitTab();
    designCostPanels();
    designMenus();
}

// Null means either that the control lies directly on the window or that it was never placed;
// callers cannot tell the two apart.
FormControl* TarvexForm::containerOf(const FormControl& control) const
{
    for (const Placement& p : m_placements)
        if (p.control == &control) return p.container;
    // An array element without a placement of its own belongs where the first element is. The
    // index test ends the recursion, since element 0 is not sent back to itself.
    if (const ControlArray* array = control.array(); array && control.index() > 0) return containerOf(array->at(0));
    return nullptr;
}

QPoint TarvexForm::windowPlace(const FormControl& control) const
{
    QPoint at(control.left(), control.top());
    // Adds the offset of each container until one has none. The second toolbar picture, at 1350,
    // 60 in a frame at 60, 45, lies at 1410, 105 in the window. A container placed inside itself,
    // even indirectly, would make this loop endless.
    for (const FormControl* c = containerOf(control); c != nullptr; c = containerOf(*c))
        at += QPoint(c->left(), c->top());
    return at;
}

void TarvexForm::place(FormControl& control, FormControl* container)
{
    // A control has one entry at most. Placing it again changes the container in that entry, so
    // containerOf, which stops at the first match, cannot find an outdated one.
    for (Placement& p : m_placements)
        if (p.control == &control) {
            p.container = container;
            return;
        }
    m_placements.push_back({&control, container});
}

void TarvexForm::place(ControlArray& array, FormControl* container)
{
    for (int i = 0; i < array.size(); ++i)
        place(array.at(i), container);
}

// The position is relative to the container, so moving a control to another container usually
// needs new figures too.
void TarvexForm::put(FormControl& control, FormControl* container, int left, int top, int width, int height)
{
    geometry(control, left, top, width, height);
    place(control, container);
}

void TarvexForm::putLabel(FormControl& control, FormControl* container, const QString& caption, int left, int top)
{
    // No width is given: with automatic sizing the label takes it from its caption. Code that
    // reads a label's right edge, such as the layout of the sheet-format row, depends on this.
    control.setAutoSize(true);
    control.setCaption(caption);
    control.setLeft(left);
    control.setTop(top);
    control.setHeight(kLabel);
    place(control, container);
}

// The window: the toolbar band on top (toolbar or result display, the slogan and the
// production lines, the small preview), the tab control below it.
void TarvexForm::designWindow()
{
    frmTarvex.setCaption(QStringLiteral("栎价通"));
    // The toolbar and the result display FraWav below have the same rectangle. FraWav starts
    // hidden, so the toolbar is what shows at first.
    put(FraTub, nullptr, 60, 45, 5160, 1605);
    const struct {
        NamedControls<ImagePair>& pair;
        const char* caption;
    } buttons[] = {{ImgBox, "包装计算"}, {ImgBook, "书版计算"}, {ImgPB, "栎图宝"}, {ImgAcc, "定价档案库"}};
    int left = 90;
    for (const auto& b : buttons) {
        // Both pictures of a pair lie on the same spot with the same tool tip, so changing which
        // one is visible does not move the button.
        for (FormControl* image : {&b.pair[ImagePair::Resting], &b.pair[ImagePair::Clickable]}) {
            put(*image, &FraTub, left, 60, 1200, 1485);
            image->setToolTip(QString::fromUtf8(b.caption));
        }
        // A picture is 1200 wide, which leaves a gap of 60. The four buttons start at 90, 1350,
        // 2610 and 3870, and the last ends at 5070, inside the 5160 of the frame.
        left += 1260;
    }

    put(FraWav, nullptr, 60, 45, 5160, 1605);
    FraWav.setVisible(false);
    putLabel(Label1[ResultCaption::UnitPrice], &FraWav, QStringLiteral("单价(元)"), 240, 120);
    putLabel(Label1[ResultCaption::Margin], &FraWav, QStringLiteral("毛利率%"), 3000, 120);
    put(labLadPrice, &FraWav, 240, 405, 2640, 660);
    labLadPrice.setVisible(false);
    put(LabmLl[ProfitLabel::Margin], &FraWav, 3000, 405, 1920, 660);
    put(LabmLl[ProfitLabel::Profit], &FraWav, 240, 1170, 4680, 300);

    putLabel(Label5, nullptr, QStringLiteral("解.放 您.的.劳.动.只.需.一.点"), 5400, 150);
    Label5.setForeColour(formColour::DarkRed);
    FormControl& line = labPBTitle.at(0);
    // The caption lines reach from the toolbar's last caption to the preview, so that an
    // imposition's gaps and a custom sheet's size fit on their lines.
    put(line, nullptr, 5010, 495, 3870, kLabel);
    line.setForeColour(formColour::AppWorkspace);
    line.setVisible(false);

    // The preview's right edge, 8940 + 2160 = 11100, is also that of the tab control below it, 60
    // + 11040.
    put(PicBox, nullptr, 8940, 45, 2160, 1605);
    PicBox.setBorder(true);
    put(ImgminPc, &PicBox, 30, 15, 2070, 1545);

    put(SSTab1, nullptr, 60, 1740, 11040, 5900);
    // The captions are given by position, so their order has to follow the values of QuoteTab by
    // which the tabs are addressed elsewhere.
    const char* tabs[] = {"用户输入", "原材料", "菲林/板材", "印 刷", "后加工", "印前制作费", "盈亏警示"};
    for (int i = 0; i < SSTab1Tab.size(); ++i)
        SSTab1Tab.at(i).setCaption(QString::fromUtf8(tabs[i]));
    place(SSTab1Tab, &SSTab1);

    put(FraSm, nullptr, 495, 2115, 10095, 405);
    FraSm.setBorder(true);
    FraSm.setVisible(false);
    put(LabSm[ModeHelpLine::Text], &FraSm, 60, 75, 9960, 255);
    LabSm[ModeHelpLine::Text].setForeColour(formColour::DarkRed);

    // Lies over the right end of the tab strip and ends with it at 11100; it is hidden until there
    // is a wait to announce.
    put(PicMsgTp, nullptr, 6900, 1740, 4200, 420);
    PicMsgTp.setBorder(true);
    PicMsgTp.setBackColour(formColour::LightYellow);
    PicMsgTp.setVisible(false);
    putLabel(waitNotice, &PicMsgTp, QStringLiteral("第一次打开'栎图宝'可能较慢,请稍候!...."), 120, 90);
    waitNotice.setForeColour(formColour::Red);

    // Covers everything from the toolbar to the foot of the tab control: 45 + 7595 and 1740 + 5900
    // both give 7640. While it is visible the rest of the window is out of sight.
    put(PicBoxPBshow, nullptr, 60, 45, 11040, 7595);
    PicBoxPBshow.setBorder(true);
    PicBoxPBshow.setVisible(false);
    put(ImgmaxPc, &PicBoxPBshow, 0, 0, 11040, 7595);

    // The grid has no container, so its left and top are window coordinates. The place given here
    // is only a start, as ReferencePrices moves the grid to the button that was pressed before
    // showing it.
    put(GridAll, nullptr, 0, 0, 6000, 1080);
    GridAll.setVisible(false);

    place(StatusBar2);
    StatusBar2[StatusPanel::First].setWidth(11040);
}

// The upper frame of the input tab: product, quantity, prepress and proofing; colours (or
// the book's cover and colour panels); press and sheet format; the book's inner pages.
// Positions on a tab are counted from the tab control's top left, its tab strip included.
void TarvexForm::designInputTab()
{
    FormControl* tab = &SSTab1Tab[QuoteTab::Input];
    FormControl* job = &FraImport[InputFrame::Job];
    // The frame ends at 390 + 1980 = 2370. The column headings stand from 2400 to 2640, between it
    // and the materials frame, which starts exactly where they end.
    put(*job, tab, 45, 390, 10950, 1980);
    put(FraImport[InputFrame::Materials], tab, 45, 2640, 9000, 3200);

    // Row 1.
    putLabel(StrLab[InputLabel::ProductType], job, QStringLiteral("产品类型"), 120, 90 + kLabelDrop);
    put(StrComYStype, job, 900, 90, 1500, kBox);
    putLabel(StrLab[InputLabel::Quantity], job, QStringLiteral("印刷数量"), 2640, 90 + kLabelDrop);
    put(strTxtYS[JobRow::Quantity], job, 3420, 90, 1020, kBox);
    putLabel(StrLab[InputLabel::Prepress], job, QStringLiteral("印前选项"), 4740, 90 + kLabelDrop);
    put(StrComYJ[JobCombo::Prepress], job, 5520, 90, 1380, kBox);
    putLabel(StrLab[InputLabel::Proofing], job, QStringLiteral("打样选项"), 7650, 90 + kLabelDrop);
    put(StrComYJ[JobCombo::Proofing], job, 8430, 90, 1800, kBox);

    // Row 2: the colours; for a book the cover panel to their left.
    FormControl* cover = &pBookTp[BookPanel::Cover];
    FormControl* colours = &pBookTp[BookPanel::Colours];
    // Cover and colour panels start on the same spot, and only the colours are visible, as a
    // single product needs them. For a book the colours have to be moved before the cover is
    // shown, or the two would lie on each other.
    put(*cover, job, 120, 510, 4500, 360);
    put(*colours, job, 120, 510, 4545, 360);
    cover->setVisible(false);

    putLabel(Label6, cover, QStringLiteral("总 页 码"), 0, 30 + kLabelDrop);
    put(strTxtFNx[CoverRow::Pages], cover, 780, 30, 660, kBox);
    putLabel(labBookKF, cover, QStringLiteral("印张开幅"), 1620, 30 + kLabelDrop);
    put(strTxtFNx[CoverRow::Division], cover, 2400, 30, 480, kBox);
    putLabel(coverUnit, cover, QStringLiteral("开"), 2940, 30 + kLabelDrop);

    putLabel(StrLab[InputLabel::Colours], colours, QStringLiteral("色数: 正"), 0, 30 + kLabelDrop);
    put(strTxtYS[JobRow::FrontColours], colours, 780, 30, 345, kBox);
    strTxtYS[JobRow::FrontColours].setMaxLength(1);
    putLabel(Label14[ColourLabel::BackOrSpot], colours, QStringLiteral("反"), 1185, 30 + kLabelDrop);
    put(strTxtYS[JobRow::BackColours], colours, 1425, 30, 345, kBox);
    // The blanks before the closing bracket hold the place of the box put at 3825 on the next
    // lines, so that the figure appears inside the brackets. Shortening the caption would close
    // that gap.
    putLabel(StrLab[InputLabel::SpotColourNote], colours, QStringLiteral("( 其中含专色或金银墨色数     )"), 1830,
             30 + kLabelDrop);
    put(strTxtYS[JobRow::SpotColours], colours, 3825, 30, 345, kBox);

    // This label lies on the frame and not in the panel, so the panel's own top of 510 is added to
    // the 30 and 45 that place a label inside it.
    put(LabZs[Coverage::Product], job, 4740, 510 + 30 + kLabelDrop, 1200, kLabel);
    put(CheCTP, job, 9240, 540, 1500, kBox);

    // Row 3: the press (the product's, or the inner pages' and the cover's for a book) and
    // the sheet format with the pieces per sheet.
    putLabel(StrLab[InputLabel::Press], job, QStringLiteral("印刷机型"), 120, 1185);
    // The two press frames stand side by side, from 900 to 2880 and from 2940 to 4920, and hold
    // their lists at the same inner positions. The frames are told apart by caption: 内芯 for the
    // first, 封 面 for the second.
    FormControl* productPress = &FraFmYJ[PressFrame::Product];
    FormControl* coverPress = &FraFmYJ[PressFrame::Cover];
    put(*productPress, job, 900, 915, 1980, 630);
    productPress->setCaption(QStringLiteral("内芯"));
    productPress->setBorder(true);
    put(*coverPress, job, 2940, 915, 1980, 630);
    coverPress->setCaption(QStringLiteral(" 封 面"));
    coverPress->setBorder(true);
    put(StrComYJ[JobCombo::PressSize], productPress, 60, 255, 900, kBox);
    put(StrComYJ[JobCombo::PressColours], productPress, 1020, 255, 900, kBox);
    put(StrComYJ[JobCombo::CoverPressSize], coverPress, 60, 255, 900, kBox);
    put(StrComYJ[JobCombo::CoverPressColours], coverPress, 1020, 255, 900, kBox);

    putLabel(StrLab[InputLabel::SheetFormat], job, QStringLiteral("印张开幅"), 5085, 1185);
    // The label is given the caption it already has, because putLabel requires one and the family
    // must not be changed here.
    putLabel(labSelKF, job, labSelKF.caption(), 5945, 1185);
    labSelKF.setForeColour(formColour::DarkRed);
    put(strTxtYSpS[SheetRow::Division], job, 6405, 1140, 480, kBox);
    // These starting places agree with the standard layout of SheetFormat::LayoutSheetRow. The
    // division box ends at 6405 + 480 = 6885; 50 further is 6935 for the sign and 80 further is
    // 6965 for the unit. A change of the gaps there should be made here too.
    putLabel(LabX[SizeSign::Times], job, QStringLiteral("x"), 6935, 1185);
    LabX[SizeSign::Times].setVisible(false);
    put(strTxtYSpS[SheetRow::CustomHeight], job, 7075, 1140, 480, kBox);
    putLabel(LabK, job, QStringLiteral("开"), 6965, 1185);
    putLabel(StrLab[InputLabel::Ups], job, QStringLiteral("拼数"), 8020, 1185);
    // The pieces box starts at 8430, directly below the proofing list, as the standard layout for
    // a single product has it.
    put(strTxtYSpS[SheetRow::Ups], job, 8430, 1140, 480, kBox);

    // Row 4: a book's inner pages, with the imposition option beside them.
    FormControl* inner = &pBookTp[BookPanel::Inner];
    // The fourth row is used by books only, so the panel and the imposition option beside it start
    // hidden.
    put(*inner, job, 120, 1590, 6540, 360);
    inner->setVisible(false);
    putLabel(innerPagesLabel, inner, QStringLiteral("内页页码"), 0, 30 + kLabelDrop);
    put(strTxtNx[InnerRow::Pages], inner, 780, 30, 660, kBox);
    putLabel(innerDivisionLabel, inner, QStringLiteral("印张开幅"), 1620, 30 + kLabelDrop);
    put(strTxtNx[InnerRow::Division], inner, 2400, 30, 480, kBox);
    putLabel(innerColoursLabel, inner, QStringLiteral("色数"), 3120, 30 + kLabelDrop);
    put(strTxtNx[InnerRow::Colours], inner, 3540, 30, 585, kBox);
    putLabel(Label14[ColourLabel::InnerSpot], inner, QStringLiteral("其中含专色"), 4245, 30 + kLabelDrop);
    put(strTxtNx[InnerRow::SpotColours], inner, 5235, 30, 345, kBox);
    put(OptPF, job, 7275, 1620, 1500, kBox);
    OptPF.setCaption(QStringLiteral("拼法无"));
    OptPF.setVisible(false);
    // As with the product's label, the panel's top is added by hand: 1590 + 30 + 45 = 1665.
    put(LabZs[Coverage::InnerPages], job, 8850, 1590 + 30 + kLabelDrop, 1200, kLabel);
    for (int i = 0; i < LabZs.size(); ++i)
        LabZs.at(i).setForeColour(formColour::DarkRed);
}

// The lower frame of the input tab: the four material rows, the book's binding panel (or
// the partial embossing of a single product) and the surface finishing; Done and the
// drawing program's picture to their right.
void TarvexForm::designMaterials()
{
    FormControl* tab = &SSTab1Tab[QuoteTab::Input];
    FormControl* frame = &FraImport[InputFrame::Materials];

    const char* headings[] = {"类别", "品牌/产地", "损耗%", "元/张", "元/吨", "元/平米"};
    // Each over the middle of its column of the paper rows.
    const int headingLefts[] = {2415, 3060, 6570, 7140, 7830, 8400};
    for (int i = 0; i < materialHeading.size(); ++i) {
        putLabel(materialHeading.at(i), tab, QString::fromUtf8(headings[i]), headingLefts[i], 2400);
        materialHeading.at(i).setForeColour(formColour::AppWorkspace);
    }

    // The order must be that of Material: the loop reaches the lists and panels by position, and
    // the code below it reaches the same panels by name.
    const struct {
        InputLabel caption;
        const char* text;
    } rows[] = {{InputLabel::Paper, "印 刷 纸"},
                {InputLabel::Backing, "裱 背 纸"},
                {InputLabel::Film, "覆    膜"},
                {InputLabel::Foil, "烫    金"}};
    for (int i = 0; i < 4; ++i) {
        // A row takes 330, a box of 300 and a gap of 30, which puts the four rows at 60, 390, 720
        // and 1050.
        const int top = 60 + 330 * i;
        putLabel(StrLab[rows[i].caption], frame, QString::fromUtf8(rows[i].text), 120, top + kLabelDrop);
        put(StrComCL.at(i), frame, 900, top, 1260, kBox);
        put(strPicTp.at(i), frame, 2220, top, 6720, kBox);
        // The list stays visible at the left while the details to its right start hidden.
        strPicTp.at(i).setVisible(false);
    }

    // Paper and backing paper: category, brand, size, grammage, spoilage and the three prices.
    for (Material row : {Material::Paper, Material::Backing}) {
        // Both rows get identical columns, so that one set of headings serves them. Neighbouring
        // columns are 60 apart, and the last box ends at 6180 + 540 = 6720, the full width of the
        // panel.
        const bool paper = row == Material::Paper;
        NamedControls<PaperRow>& boxes = paper ? strTxtSeet : strTxtBK;
        FormControl* panel = &strPicTp[row];
        put(boxes[PaperRow::Category], panel, 0, 0, 660, kBox);
        put(boxes[PaperRow::Brand], panel, 720, 0, 960, kBox);
        put(boxes[PaperRow::Weight], panel, 3840, 0, 420, kBox);
        put(boxes[PaperRow::Spoilage], panel, 4320, 0, 420, kBox);
        put(boxes[PaperRow::PerSheet], panel, 4800, 0, 600, kBox);
        put(boxes[PaperRow::PerTonne], panel, 5460, 0, 660, kBox);
        put(boxes[PaperRow::PerSquareMetre], panel, 6180, 0, 540, kBox);
        put(boxes.at(2), panel, 0, 0, 0, kBox); // the array has no box of its own there
        boxes.at(2).setVisible(false);
        putLabel(StrLab[paper ? InputLabel::PaperSize : InputLabel::BackingSize], panel, QStringLiteral("规格"), 1740,
                 kLabelDrop);
        putLabel(StrLab[paper ? InputLabel::PaperWeight : InputLabel::BackingWeight], panel, QStringLiteral("克数"),
                 3420, kLabelDrop);
        FormControl& size = StrSeetGG[paper ? SheetSize::Paper : SheetSize::Backing];
        put(size, panel, 2160, 0, 1200, kBox);
        // The size list starts disabled, since it has no sizes to offer until FillSheetSizes has
        // filled it.
        size.setEnabled(false);
    }

    // Film: thickness in 丝, both sides, loss, price per kg, kg per square metre.
    FormControl* film = &strPicTp[Material::Film];
    put(strTxtFM[FilmRow::Thickness], film, 0, 0, 660, kBox);
    putLabel(StrLab[InputLabel::FilmThicknessUnit], film, QStringLiteral("丝"), 720, kLabelDrop);
    put(CheTwoFlim, film, 1020, 0, 1260, kBox);
    // The loss box keeps the spoilage column of the paper rows, 4320, and so stands under the same
    // heading. The foil row below does likewise with its loss.
    put(strTxtFM[FilmRow::Loss], film, 4320, 0, 420, kBox);
    put(strTxtFM[FilmRow::PerKg], film, 4800, 0, 600, kBox);
    put(strTxtFM[FilmRow::KgPerSquareMetre], film, 5460, 0, 660, kBox);

    // Foil: the stamped area in cm2, loss, price per square metre.
    FormControl* foil = &strPicTp[Material::Foil];
    putLabel(StrLab[InputLabel::FoilArea], foil, QStringLiteral("面积"), 0, kLabelDrop);
    put(strTxtTJ[FoilRow::Area], foil, 420, 0, 660, kBox);
    putLabel(Label75[AreaUnit::Foil], foil, QStringLiteral("cm2"), 1140, kLabelDrop);
    put(strTxtTJ[FoilRow::Loss], foil, 4320, 0, 420, kBox);
    // Uses the square-metre column of the paper rows, 6180, because the foil price is per square
    // metre as well.
    put(strTxtTJ[FoilRow::PerSquareMetre], foil, 6180, 0, 540, kBox);

    // A single product's partial embossing; a book's binding panel takes its place.
    put(strCheYT, frame, 120, 1440, 1260, kBox);
    put(strTxtYT, frame, 1380, 1440, 540, kBox);
    putLabel(Label75[AreaUnit::Embossing], frame, QStringLiteral("cm2"), 1980, 1440 + kLabelDrop);
    Label75[AreaUnit::Embossing].setVisible(false);

    // The panel ends at 1380 + 960 = 2340, above the surface finishing at 2460. The caption and
    // the list inside it are hidden separately, so showing the panel alone does not bring them up.
    put(PicBookTp, frame, 2215, 1380, 4560, 960);
    PicBookTp.setBorder(true);
    PicBookTp.setVisible(false);
    putLabel(StrLab[InputLabel::Binding], &PicBookTp, QStringLiteral("装订类型"), 90, 90);
    StrLab[InputLabel::Binding].setVisible(false);
    put(StrComBook, &PicBookTp, 90, 420, 1140, kBox);
    StrComBook.setVisible(false);
    put(SSTab2, &PicBookTp, 1305, 15, 3210, 930);
    const char* bindings[] = {"精装", "假精装", "简装", "其它"};
    for (int i = 0; i < SSTab2Tab.size(); ++i)
        SSTab2Tab.at(i).setCaption(QString::fromUtf8(bindings[i]));
    place(SSTab2Tab, &SSTab2);
    const int rowA = 390;
    const int rowB = 630;
    // The columns are 1050 apart, a button of 1005 and a gap of 45. The two option loops below
    // index this table directly, so neither array may have more than three buttons.
    const int columns[] = {45, 1095, 2145};
    FormControl* hardCover = &SSTab2Tab[BindingTab::HardCover];
    put(CheBookJJZ, hardCover, columns[0], rowA, 1005, 255);
    // CheBookJJZ takes the first column of the upper row, so this array starts one column on.
    // Elements 0 and 1 go to columns 1 and 2 of the upper row, and 2, 3 and 4 fill columns 0, 1
    // and 2 of the lower one. A sixth element would land on element 2.
    for (int i = 0; i < CheFM.size(); ++i)
        put(CheFM.at(i), hardCover, columns[(i + 1) % 3], i < 2 ? rowA : rowB, 1005, 255);
    for (int i = 0; i < OptJJZ.size(); ++i)
        put(OptJJZ.at(i), &SSTab2Tab[BindingTab::FakeHardCover], columns[i], rowA, 1005, 255);
    for (int i = 0; i < OptPJZ.size(); ++i)
        put(OptPJZ.at(i), &SSTab2Tab[BindingTab::Softcover], columns[i], rowA, 1005, 255);
    put(CheFMlk, &SSTab2Tab[BindingTab::Softcover], columns[0], rowB, 1500, 255);

    // Surface finishing: die-cutting, surface treatment and its options with their kind
    // list, the hint for a partial area below them.
    const int finishTop = 2460;
    put(strChe[FinishSwitch::DieCutting], frame, 120, finishTop, 780, 255);
    put(strChe[FinishSwitch::SurfaceFinishing], frame, 960, finishTop, 1140, 255);
    // The options keep the widths they already have and are lined up one after another, 30 apart.
    // A first option 900 wide would put the second at 2280 + 900 + 30 = 3210.
    int left = 2280;
    for (int i = 0; i < strOpt.size(); ++i) {
        FormControl& option = strOpt.at(i);
        put(option, frame, left, finishTop, option.width(), option.height());
        option.setEnabled(false);
        left += option.width() + 30;
    }
    // Only the top and the container are new; left and size stay as they were. The list is raised
    // by 30 because it is taller than the 255 of the check boxes beside it.
    put(StrComGy, frame, StrComGy.left(), finishTop - 30, StrComGy.width(), StrComGy.height());
    La.setAutoSize(true);
    // The hint stands one row below the options. Its left edge of 0 is only a start, and its width
    // follows the text through the automatic sizing set just before.
    put(La, frame, 0, finishTop + 330, La.width(), kLabel);
    La.setForeColour(formColour::Red);

    // As wide as the materials frame and placed at its top left, so the grid covers the material
    // rows while it is visible.
    put(VewFixGrid, frame, 0, 0, 9000, 2000);
    VewFixGrid.setVisible(false);

    put(ImgCD, tab, 9690, 2760, 720, 720);
    ImgCD.setVisible(false);
    // Stands on the tab and not in the materials frame, which ends at 45 + 9000 = 9045; this one
    // starts at 9210.
    put(FraOk, tab, 9210, 4800, 1710, 900);
    FraOk.setBorder(true);
    put(LabInputOK, &FraOk, 45, 45, 1620, 810);
    LabInputOK.setCaption(QStringLiteral("完  成"));
    // Done cannot be pressed in the starting state; it has to be enabled once there is something
    // to calculate.
    LabInputOK.setEnabled(false);
}

void TarvexForm::designProfitTab()
{
    FormControl* tab = &SSTab1Tab[QuoteTab::Profit];
    put(Check1, tab, 360, 600, 2400, kBox);
    Check1.setCaption(QStringLiteral("启用盈亏即时报警"));
    put(Frame1, tab, 360, 1080, 5040, 4500);
    Frame1.setCaption(QStringLiteral("当前计算结果"));
    Frame1.setBorder(true);
    putLabel(Label2, &Frame1, QStringLiteral("单价:"), 240, 420);
    put(LabDJShow, &Frame1, 840, 420, 2400, kLabel);
    put(LabMsg.at(0), &Frame1, 240, 780, 4560, kLabel);
    // The message line starts hidden, unlike the unit price above it.
    LabMsg.at(0).setVisible(false);
    put(Label11, tab, 5760, 1200, 4920, 1200);
    // This is display text only and sets no limits itself, so a change of the warning limits has
    // to be repeated here. As worded, exactly 50% still counts as yellow and exactly 20% as red.
    Label11.setCaption(QStringLiteral("毛利率高于50%时显示为绿色;在20%与50%之间黄色闪烁;20%及以下红色闪烁,"
                                      "提醒您这份报价利润偏低。"));
    put(Label9, tab, 5760, 2640, 4920, 1200);
    // Explains the figure to the user: with printing, finishing and prepress at 300 together and a
    // taxed total of 1000, the margin is 30%, which falls in the yellow band.
    Label9.setCaption(QStringLiteral("毛利按印刷、后加工和印前制作费用之和计算,原材料和菲林/版材按成本计;"
                                     "毛利率为毛利占含税总金额的比例。"));
}

void TarvexForm::designMenus()
{
    // Menu entries need no geometry, only a caption and a parent. A null parent makes the entry a
    // head of the menu bar.
    const auto item = [this](FormControl& c, FormControl* parent, const char* caption) {
        c.setCaption(QString::fromUtf8(caption));
        place(c, parent);
    };
    item(modPric, nullptr, "计价模式");
    item(modAuto, &modPric, "自动计价模式");
    item(modNoAuto, &modPric, "随机定价模式");
    item(modHelp, &modPric, "模式说明");
    item(menudbEdit, nullptr, "定价标准库");
    item(menuQovnoPt, nullptr, "栎图宝");
    item(menuQovn, &menuQovnoPt, "启动栎图宝");
    item(menuCDOpt, &menuQovnoPt, "CorelDRAW设置");
    item(modFrint, nullptr, "打印清单");
    item(menuReg, nullptr, "关于");
    item(menuHelp, nullptr, "帮助");

    // The pop-up menus, hidden in the menu bar.
    item(menuKF, nullptr, "开幅");
    // The entries stand in the order in which SheetFormat::labSelKF_MouseDown lists them for the
    // pop-up. The custom entry reads 自定尺寸, whereas the layout code compares with 自定, so an entry's
    // caption cannot simply be used as the family.
    item(menuMaxSeet, &menuKF, "大度");
    item(menuMinSeet, &menuKF, "正度");
    item(menuTA, &menuKF, "特度A");
    item(menuTB, &menuKF, "特度B");
    item(menuGB, &menuKF, "国际标准");
    item(menuCust, &menuKF, "自定尺寸");
    item(menuOtherseet, &menuKF, "其它规格");
    item(menuAllSeet, &menuKF, "全部规格");
    item(mzColorMj, nullptr, "专色面积");
    const char* areas[] = {"1/4面积以下", "2/4面积以下", "3/4面积以下", "3/4面积以上"};
    // The captions go by position, so the index of an entry is what says which share of the area
    // it stands for.
    for (int i = 0; i < menuMj.size(); ++i)
        item(menuMj.at(i), &mzColorMj, areas[i]);
    item(menuBookDY, nullptr, "书版打样类");
    // Each proof is followed by its single-colour variant, so even indexes are the full-colour
    // entries and odd ones the 单色 entries.
    const char* proofs[] = {"封面打样", "封面打样(单色)", "内页打样", "内页打样(单色)", "全部打样", "全部打样(单色)"};
    for (int i = 0; i < menuDYSb.size(); ++i)
        item(menuDYSb.at(i), &menuBookDY, proofs[i]);
    // Only the heads are hidden, which keeps them out of the menu bar. Their entries stay visible,
    // so that they appear when the menu is popped up.
    for (FormControl* popup : {&menuKF, &mzColorMj, &menuBookDY})
        popup->setVisible(false);
}

} // namespace tarvex
