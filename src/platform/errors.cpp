/*
 * Builds the exceptions that stop an operation, each pairing a kind with the finished sentence for
 * the user.
 */
#include "errors.h"

#include "quoted_text.h"

namespace tarvex {

// The text is held twice: as UTF-8 for what() and as the original QString for message().
OperationError::OperationError(Kind kind, const QString& message)
    : std::runtime_error(message.toStdString()), m_kind(kind), m_message(message)
{
}

OperationError OperationError::conversion(const QString& text)
{
    return {Kind::Conversion, QStringLiteral("“%1”不是有效的数字,操作已停止。").arg(quotedText(text))};
}

OperationError OperationError::overflow()
{
    return {Kind::Overflow, QStringLiteral("数值超出允许的范围,操作已停止。")};
}

OperationError OperationError::divisionByZero()
{
    return {Kind::DivisionByZero, QStringLiteral("计算中出现除数为零,操作已停止。请检查输入的数值。")};
}

OperationError OperationError::database(const QString& detail)
{
    // The detail goes in unchanged on a line of its own.
    return {Kind::Database, QStringLiteral("数据库操作失败,操作已停止。\n%1").arg(detail)};
}

} // namespace tarvex
