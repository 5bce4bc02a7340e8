#pragma once

#include "component_status.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace tarvex {

// The quotation-list printing component ("PradnelDll.iStartCls"). Create one object
// per print and release it when iStar returns.
class QuoteListPrinter {
  public:
    virtual ~QuoteListPrinter() = default;
    // Stores the report lines ("@"-joined quote records, then the "统计" summary line)
    // in the report table of "Pradnel.mdb" in the folder `Path`, asks for the customer
    // and shows the printable list modally. An empty list shows the list stored last.
    // Every problem is told to the user here; nothing is answered.
    virtual void iStar(const QStringList& mPrintColl, const QString& Path, const QString& CoName) = 0;
    // Shows the list stored in the report database file `pathName` again, without
    // asking for the customer. A stored list without its summary row shows nothing.
    [[nodiscard]] virtual ComponentStatus iStar2(const QString& pathName, const QString& CoName) = 0;
};

} // namespace tarvex

Q_DECLARE_INTERFACE(tarvex::QuoteListPrinter, "org.tarvex.QuoteListPrinter/1")
