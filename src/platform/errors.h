#pragma once

#include <QString>
#include <stdexcept>

namespace tarvex {

// An error that ends the operation in progress (a calculation, a save, a load).
// It is caught at the window's handler boundary and shown through the prompt
// service; whatever the operation was writing is left as it was.
class OperationError : public std::runtime_error {
  public:
    enum class Kind { Conversion, Overflow, DivisionByZero, Database, Input, File, Other };

    OperationError(Kind kind, const QString& message);

    Kind kind() const { return m_kind; }
    // The sentence shown to the user.
    const QString& message() const { return m_message; }

    static OperationError conversion(const QString& text);
    static OperationError overflow();
    static OperationError divisionByZero();
    static OperationError database(const QString& detail);

  private:
    Kind m_kind;
    QString m_message;
};

} // namespace tarvex
