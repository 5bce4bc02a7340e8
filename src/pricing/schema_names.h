#pragma once

#include <QString>

// The names of the pricing database's tables and of the columns the program addresses by
// name, each written once. The schema template (pricingdb/schema.cpp) builds its tables from
// them, and the lookups, the editor, the display names and the windows name a table or a
// column by these constants, never by a literal. A column that code reads only by its
// position keeps its name in the template alone.
namespace tarvex::tableNames {

// The tables of the template, in table order (numbers 1 to 31), then the report table.
inline const QString A_CLseet_QZ = QStringLiteral("A_CLseet_QZ");
inline const QString B_CLytM_QZ = QStringLiteral("B_CLytM_QZ");
inline const QString C_CLdhL_QZ = QStringLiteral("C_CLdhL_QZ");
inline const QString D_CLseet_QZ = QStringLiteral("D_CLseet_QZ");
inline const QString A_BCfL_QZ = QStringLiteral("A_BCfL_QZ");
inline const QString B_BCpS_QZ = QStringLiteral("B_BCpS_QZ");
inline const QString C_BCABC_QZ = QStringLiteral("C_BCABC_QZ");
inline const QString G_BCGd_QZ = QStringLiteral("G_BCGd_QZ");
inline const QString A_YSkJ_QZ = QStringLiteral("A_YSkJ_QZ");
inline const QString B_YSpY_QZ = QStringLiteral("B_YSpY_QZ");
inline const QString C_YStY_QZ = QStringLiteral("C_YStY_QZ");
inline const QString D_YSkL_QZ = QStringLiteral("D_YSkL_QZ");
inline const QString A_GJtJ2_QZ = QStringLiteral("A_GJtJ2_QZ");
inline const QString A_GJtJ3_QZ = QStringLiteral("A_GJtJ3_QZ");
inline const QString B_GJfM_QZ = QStringLiteral("B_GJfM_QZ");
inline const QString B_GJfM2_QZ = QStringLiteral("B_GJfM2_QZ");
inline const QString C_GJmQ2_QZ = QStringLiteral("C_GJmQ2_QZ");
inline const QString D_GJnH_QZ = QStringLiteral("D_GJnH_QZ");
inline const QString E_GJlP_QZ = QStringLiteral("E_GJlP_QZ");
inline const QString F_GJbB_QZ = QStringLiteral("F_GJbB_QZ");
inline const QString G_GJyW_QZ = QStringLiteral("G_GJyW_QZ");
inline const QString G_GJyW2_QZ = QStringLiteral("G_GJyW2_QZ");
inline const QString H_GJsY_QZ = QStringLiteral("H_GJsY_QZ");
inline const QString H_GJsY2_QZ = QStringLiteral("H_GJsY2_QZ");
inline const QString A_SbzD_QZ = QStringLiteral("A_SbzD_QZ");
inline const QString B_SbFm_QZ = QStringLiteral("B_SbFm_QZ");
inline const QString A_YQsj_QZ = QStringLiteral("A_YQsj_QZ");
inline const QString B_YQtxt_QZ = QStringLiteral("B_YQtxt_QZ");
inline const QString C_YQpic_QZ = QStringLiteral("C_YQpic_QZ");
inline const QString D_YQSJpic_QZ = QStringLiteral("D_YQSJpic_QZ");
inline const QString A_Opt_QZ = QStringLiteral("A_Opt_QZ");
inline const QString B_RepTable_QZ = QStringLiteral("B_RepTable_QZ");

// Tables of the file that are not part of the template: the login record and the paper
// table rebuilt from the rows of A_CLseet_QZ and D_CLseet_QZ.
inline const QString B_iPass_QZ = QStringLiteral("B_iPass_QZ");
inline const QString SeetTmpTable = QStringLiteral("SeetTmpTable");

} // namespace tarvex::tableNames

namespace tarvex::columnNames {

// ---- Shared by several tables.
inline const QString kQuoteDate = QStringLiteral("报价日期");
inline const QString kValidFrom = QStringLiteral("生效开始日期");
inline const QString kAppliedFrom = QStringLiteral("执行日期");
inline const QString kRemarks = QStringLiteral("备注");
inline const QString kId = QStringLiteral("ID");
inline const QString kWastagePercent = QStringLiteral("加工损耗比%");
inline const QString kItem = QStringLiteral("项目");
inline const QString kUnit = QStringLiteral("单位");
inline const QString kChargeRule = QStringLiteral("收费规则");
inline const QString kChargeUnit = QStringLiteral("收费单位");
inline const QString kCharge = QStringLiteral("收费(元)");
inline const QString kMinimum = QStringLiteral("最低收费(元)");
inline const QString kSize = QStringLiteral("规格");
inline const QString kDivision = QStringLiteral("开幅");
inline const QString kSheetSize = QStringLiteral("印张开幅");

// ---- The paper tables A_CLseet_QZ and D_CLseet_QZ.
inline const QString kPaperKind = QStringLiteral("品 种");
inline const QString kPaperClass = QStringLiteral("类 别");
inline const QString kBrandOrigin = QStringLiteral("品牌/产地");
inline const QString kPaperSize = QStringLiteral("规 格");
inline const QString kGrade = QStringLiteral("等级");
inline const QString kGrammage = QStringLiteral("克数");
inline const QString kPerTonne = QStringLiteral("元/吨");
inline const QString kPerSheet = QStringLiteral("元/张");
inline const QString kPerSquareMetre = QStringLiteral("元/平米");
inline const QString kPaperRemarks = QStringLiteral("备 注");

// ---- Film B_CLytM_QZ and foil C_CLdhL_QZ.
inline const QString kKind = QStringLiteral("种类");
inline const QString kOrigin = QStringLiteral("产地");
inline const QString kThickness = QStringLiteral("厚度(丝)");
inline const QString kFilmRollSize = QStringLiteral("筒规格");
inline const QString kKgPerSquareMetre = QStringLiteral("公斤/平米");
inline const QString kPerKg = QStringLiteral("元/公斤");
inline const QString kColour = QStringLiteral("颜色");
inline const QString kFoilRollSize = QStringLiteral("卷规格");

// ---- Films A_BCfL_QZ and plates B_BCpS_QZ.
inline const QString kFilmPerPage = QStringLiteral("元/P(16开)");
inline const QString kPlateKind = QStringLiteral("版材及晒图");
inline const QString kPlateFull = QStringLiteral("元/全开(块)");
inline const QString kPlateHalf = QStringLiteral("元/对开(块)");
inline const QString kPlateQuarter = QStringLiteral("元/四开(块)");
inline const QString kPlateEighth = QStringLiteral("元/八开(块)");

// ---- Formes C_BCABC_QZ and die-cutting formes G_BCGd_QZ: a start price, an increment
// per further up and a difficulty factor for each of three product families.
inline const QString kFormeClass = QStringLiteral("板材类");
inline const QString kPrintSize = QStringLiteral("印刷开幅");
inline const QString kFormePStart = QStringLiteral("P起点(元)");
inline const QString kFormePIncrement = QStringLiteral("P递增(元)");
inline const QString kFormePDifficulty = QStringLiteral("P难度");
inline const QString kFormeJStart = QStringLiteral("J起点(元)");
inline const QString kFormeJIncrement = QStringLiteral("J递增(元)");
inline const QString kFormeJDifficulty = QStringLiteral("J难度");
inline const QString kFormeGStart = QStringLiteral("G起点(元)");
inline const QString kFormeGIncrement = QStringLiteral("G递增(元)");
inline const QString kFormeGDifficulty = QStringLiteral("G难度");
inline const QString kHandMadePercent = QStringLiteral("手工版按激光版的%算");

// ---- Start-up fees A_YSkJ_QZ: a fee per colour class of press.
inline const QString kPressSize = QStringLiteral("印机开幅");
inline const QString kStartupOneColour = QStringLiteral("单色机(元/块)");
inline const QString kStartupTwoColours = QStringLiteral("双色机(元/套)");
inline const QString kStartupFourColours = QStringLiteral("四色机(元/套)");
inline const QString kStartupFiveColours = QStringLiteral("五色机(元/套)");
inline const QString kStartupSixColours = QStringLiteral("六色机(元/套)");
inline const QString kIncludedImpressionsUnit = QStringLiteral("起印点单位");
inline const QString kIncludedImpressions = QStringLiteral("起印点");

// ---- Printing B_YSpY_QZ by press size and spot printing C_YStY_QZ by sheet size, per
// thousand impressions.
inline const QString kPrintEighthPress = QStringLiteral("八开机(元/千印)");
inline const QString kPrintQuarterPress = QStringLiteral("四开机(元/千印)");
inline const QString kPrintHalfPress = QStringLiteral("对开机(元/千印)");
inline const QString kPrintFullPress = QStringLiteral("全开机(元/千印)");
inline const QString kSpotCoverage = QStringLiteral("占用幅面");
inline const QString kSpotPrintEighth = QStringLiteral("八开(元/千印)");
inline const QString kSpotPrintQuarter = QStringLiteral("四开(元/千印)");
inline const QString kSpotPrintHalf = QStringLiteral("对开(元/千印)");
inline const QString kSpotPrintFull = QStringLiteral("全开(元/千印)");

// ---- Cutting D_YSkL_QZ.
inline const QString kGrammageRange = QStringLiteral("克重范围");
inline const QString kCutPerSheet = QStringLiteral("毛料(元/开)");
inline const QString kCutPerPiece = QStringLiteral("成品料(元/拼)");

// ---- Foil stamping and embossing A_GJtJ2_QZ, A_GJtJ3_QZ; texture and relief G_GJyW_QZ,
// G_GJyW2_QZ.
inline const QString kFinishItem = QStringLiteral("加工项目");
inline const QString kFinishCharge = QStringLiteral("加工费(元)");
inline const QString kFoilStamping = QStringLiteral("烫金(元)");
inline const QString kEmbossing = QStringLiteral("压凸(元)");
inline const QString kTexture = QStringLiteral("压纹(元)");
inline const QString kRelief = QStringLiteral("浮雕(元)");
inline const QString kAreaState = QStringLiteral("面积状态");

// ---- Lamination B_GJfM_QZ, B_GJfM2_QZ.
inline const QString kGlossFilm = QStringLiteral("光膜(元)");
inline const QString kMattFilm = QStringLiteral("亚膜(元)");
inline const QString kLaserFilm = QStringLiteral("镭射膜(元)");
inline const QString kThickFilmPercent = QStringLiteral("超过15-18丝厚度加价%");

// ---- Die cutting C_GJmQ2_QZ: by grammage, self-adhesive paper apart.
inline const QString kDieCutUpTo120 = QStringLiteral("纸克数<=120克(元)");
inline const QString kDieCutUpTo350 = QStringLiteral("纸克数121-350克(元)");
inline const QString kDieCutAbove350 = QStringLiteral("纸克数>350克(元)");
inline const QString kDieCutSelfAdhesive = QStringLiteral("不干胶纸(元)");

// ---- Box gluing D_GJnH_QZ, gift bags E_GJlP_QZ, backing F_GJbB_QZ.
inline const QString kGlueByHand = QStringLiteral("手粘(元/万个)");
inline const QString kGlueByMachine = QStringLiteral("机粘(元/万个)");
inline const QString kGlueSingleTear = QStringLiteral("单撕(元/万个)");
inline const QString kBagForme = QStringLiteral("制版费(元)");
inline const QString kBagMaking = QStringLiteral("粘袋_穿绳(元/个)");
inline const QString kBackingKind = QStringLiteral("背纸类");
inline const QString kBackingPerSquareMetre = QStringLiteral("平米(元)");
inline const QString kBackingWithMaterial = QStringLiteral("包材料则平米(元)");

// ---- Varnish and polish H_GJsY2_QZ.
inline const QString kVarnish = QStringLiteral("光油(元)");
inline const QString kBlisterVarnish = QStringLiteral("吸塑油(元)");
inline const QString kUvVarnish = QStringLiteral("UV油(元)");
inline const QString kSpotUvVarnish = QStringLiteral("局部UV油(元)");
inline const QString kLargeSpotPercent = QStringLiteral("局部UV面积大于幅面15%加%");
inline const QString kPolish = QStringLiteral("磨光(元)");

// ---- Binding A_SbzD_QZ and cover finishing B_SbFm_QZ.
inline const QString kSaddleStitch = QStringLiteral("骑马订(元)");
inline const QString kPerfectBinding = QStringLiteral("胶订(元)");
inline const QString kSideStitch = QStringLiteral("平订(元)");
inline const QString kSewn = QStringLiteral("锁线(元)");
inline const QString kCoverMounting = QStringLiteral("裱糊(元/cm2)");
inline const QString kGauze = QStringLiteral("贴纱布(元/个)");
inline const QString kHeadband = QStringLiteral("贴脊头布(元/个)");
inline const QString kRibbon = QStringLiteral("贴丝带(元/个)");
inline const QString kRaisedSpine = QStringLiteral("封面起脊(元/个)");
inline const QString kDustJacket = QStringLiteral("上护封(元/个)");
inline const QString kWithFlapsFactor = QStringLiteral("有勒口按贴价乘以");
inline const QString kWithoutFlapsFactor = QStringLiteral("无勒口按贴价乘以");
inline const QString kCoverForme = QStringLiteral("模切版费(元/块)");

// ---- Prepress: design A_YQsj_QZ, typesetting B_YQtxt_QZ, proofs C_YQpic_QZ, book design
// D_YQSJpic_QZ.
inline const QString kDesignAdvertising = QStringLiteral("平面广告商标类(元)");
inline const QString kDesignPackaging = QStringLiteral("包装类(元)");
inline const QString kDesignBook = QStringLiteral("书版类(元/P)");
inline const QString kTypesetChinese = QStringLiteral("纯中文(元/P)");
inline const QString kTypesetTables = QStringLiteral("表格(元/P)");
inline const QString kTypesetTechnical = QStringLiteral("科技类(元/P)");
inline const QString kTypesetForeign = QStringLiteral("外文类(元/P)");
inline const QString kProofInkjet = QStringLiteral("喷墨(元/P)");
inline const QString kProofDigital = QStringLiteral("数码(元/P)");
inline const QString kProofPress = QStringLiteral("印刷(元/P)");
inline const QString kProofSpot = QStringLiteral("专色(元/色)");
inline const QString kProofFilm = QStringLiteral("出片(元/P)");
inline const QString kSingleColourShare = QStringLiteral("如单色按原价的%比收");
inline const QString kDifficulty = QStringLiteral("难度");

// ---- The settings row A_Opt_QZ, in column order (the option array's slots, Opt).
inline const QString kEffectiveDate = QStringLiteral("生效日期");
inline const QString kFilmIncluded = QStringLiteral("覆膜材料");
inline const QString kCorrugatedIncluded = QStringLiteral("瓦楞材料");
inline const QString kFoilIncluded = QStringLiteral("烫金材料");
inline const QString kEmbossingFormeIncluded = QStringLiteral("压凸材料");
inline const QString kTextureFormeIncluded = QStringLiteral("压纹材料");
inline const QString kReliefFormeIncluded = QStringLiteral("浮雕材料");
inline const QString kLaminationUnit = QStringLiteral("覆膜单位");
inline const QString kTextureUnit = QStringLiteral("压纹单位");
inline const QString kVarnishUnit = QStringLiteral("上磨光单位");
inline const QString kStartupIncludesPlates = QStringLiteral("开机含PSB");
inline const QString kStartupIncludesFilms = QStringLiteral("开机含菲林");
inline const QString kGluingDefault = QStringLiteral("粘盒默认");
inline const QString kYellow = QStringLiteral("黄色");
inline const QString kTaxRule = QStringLiteral("税提规则");
inline const QString kPrintScheme = QStringLiteral("印刷类");
inline const QString kStartupIncludesPrinting = QStringLiteral("开机含印刷");
inline const QString kPaperFee = QStringLiteral("纸张管理费");
inline const QString kTaxRate = QStringLiteral("税率");
inline const QString kOrange = QStringLiteral("橙色");
inline const QString kGreen = QStringLiteral("绿色");
inline const QString kDefaultPress = QStringLiteral("默认机型");
inline const QString kSpare1 = QStringLiteral("备用1");
inline const QString kSpare2 = QStringLiteral("备用2");
inline const QString kSpare3 = QStringLiteral("备用3");

} // namespace tarvex::columnNames
