#pragma once

// One source built once per object model of the drawing program: TARVEX_DRAWING_BUILD is
// 3, 4 or 5 (Lumadra3 for version 13, Lumadra4 for 14, Lumadra5 for 15).

#include "components/contracts/corel_application.h"
#include "platform/component_plugin.h"

#include <QObject>
#include <QPointer>
#include <memory>

#if TARVEX_DRAWING_BUILD == 3
#define TARVEX_DRAWING_NAMESPACE tarvex::lumadra3
namespace tarvex::lumadra3 {
#elif TARVEX_DRAWING_BUILD == 4
#define TARVEX_DRAWING_NAMESPACE tarvex::lumadra4
namespace tarvex::lumadra4 {
#elif TARVEX_DRAWING_BUILD == 5
#define TARVEX_DRAWING_NAMESPACE tarvex::lumadra5
namespace tarvex::lumadra5 {
#else
#error "TARVEX_DRAWING_BUILD must be 3, 4 or 5"
#endif

// The drawing operations the imposition macro calls by name inside the drawing program.
// Every argument is passed by reference, as the macro hands them; a member answers the
// error the macro sees, or success. Members that end silently on a failure always
// answer success.
class iStarCls final : public QObject {
    Q_OBJECT
    // The Application the document-level steps work on. Star sets it; read unset, a new
    // Application is made and kept.
    Q_PROPERTY(QObject* mDocument READ mDocument WRITE setMDocument)

  public:
    explicit iStarCls(const ComponentContext& context);
    ~iStarCls() override;

    QObject* mDocument();
    void setMDocument(QObject* application);

    Q_INVOKABLE tarvex::ComponentStatus Star(QObject*& CdrApplication);
    Q_INVOKABLE tarvex::ComponentStatus FillC2(tarvex::CorelShapeRef& mSp, QString& iColor);
    Q_INVOKABLE tarvex::ComponentStatus ClipTxt(tarvex::CorelShapeRef& mTuxin);
    Q_INVOKABLE tarvex::ComponentStatus ClipTxtA(tarvex::CorelShapeRef& mTuxin, qint16& itxt, qint16& iImg,
                                                 qint16& iFill);
    Q_INVOKABLE tarvex::ComponentStatus mEetAAAA(tarvex::CorelShapeRef& iSp, float& mCx);
    Q_INVOKABLE tarvex::ComponentStatus mEet2(tarvex::CorelShapeRef& iSp, float& mCx);
    Q_INVOKABLE tarvex::ComponentStatus vbaAlign(tarvex::CorelShapeRef& Tuxin);
#if TARVEX_DRAWING_BUILD == 3
    Q_INVOKABLE tarvex::ComponentStatus mEetABBBBB(tarvex::CorelShapeRef& iSp, float& mCx);
    Q_INVOKABLE tarvex::ComponentStatus mEetBBBBBB(tarvex::CorelShapeRef& iSp, float& mCx);
#endif
    Q_INVOKABLE tarvex::ComponentStatus mEetA(tarvex::CorelShapeRef& iSp, float& mCx, qint16& pageNo,
                                              tarvex::CorelShapeRef& grSp);
    Q_INVOKABLE tarvex::ComponentStatus mEetB(tarvex::CorelShapeRef& iSp, float& mCx, qint16& pageNo,
                                              tarvex::CorelShapeRef& grSp);
    Q_INVOKABLE tarvex::ComponentStatus LineW(tarvex::CorelShapeRef& iSp);
    Q_INVOKABLE tarvex::ComponentStatus OutlineNo(tarvex::CorelShapeRef& iSp);
    Q_INVOKABLE tarvex::ComponentStatus OutlineFill(tarvex::CorelShapeRef& iSp, QString& LineColor);
    Q_INVOKABLE tarvex::ComponentStatus OutlineOk(tarvex::CorelShapeRef& mShap1);
    Q_INVOKABLE tarvex::ComponentStatus mExpJPG(QString& PathName, float& iW, float& iH);
    Q_INVOKABLE tarvex::ComponentStatus mExpJPG2(QString& PathName, float& iW, float& iH);
    Q_INVOKABLE tarvex::ComponentStatus OutlineCorel(tarvex::CorelShapeRef& iSp, qint16& iC, qint16& iM, qint16& iY,
                                                     qint16& iK);
    Q_INVOKABLE tarvex::ComponentStatus pcZoom(QString& PathName, tarvex::CorelShapeRef& iSp, float& iW, float& iH,
                                               bool& kg);
    // The same with kg omitted, which counts as false.
    Q_INVOKABLE tarvex::ComponentStatus pcZoom(QString& PathName, tarvex::CorelShapeRef& iSp, float& iW, float& iH);
    Q_INVOKABLE tarvex::ComponentStatus mExpJPG3(QString& PathName, float& iW, float& iH);
    Q_INVOKABLE tarvex::ComponentStatus mSavePB(QString& iName, QString& iType);
    Q_INVOKABLE tarvex::ComponentStatus ImpoptEx(QString& iPath, tarvex::CorelShapeRef& iSp);
    Q_INVOKABLE tarvex::ComponentStatus lineXX(tarvex::CorelShapeRef& iSp);

  private:
    CorelApplication* document();
    ComponentStatus contourSteps(CorelShapeRef& iSp, const CorelContour& contour, bool tolerant, bool firstMember);
    ComponentStatus contourA(CorelShapeRef& iSp, float mCx, qint16 pageNo, CorelShapeRef& grSp, int attemptsLeft);
    ComponentStatus contourB(CorelShapeRef& iSp, float mCx, qint16 pageNo, CorelShapeRef& grSp);
    ComponentStatus bitmapExport(const QString& PathName, float iW, float iH, bool preview);
    ComponentStatus outlineOnly(CorelShapeRef& shape, const CorelOutlineProperties& properties);
    ComponentStatus outlineColourOnly(CorelShapeRef& shape, int c, int m, int y, int k);

    ComponentContext m_context;
    QPointer<QObject> m_document;
    std::unique_ptr<QObject> m_ownDocument; // made when mDocument was read unset
};

} // namespace TARVEX_DRAWING_NAMESPACE
