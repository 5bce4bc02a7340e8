#pragma once

#include <QString>

namespace tarvex {

// What a call into a component answers. No exception crosses a component's
// boundary: a failing call says so here, and the caller decides what to show.
struct ComponentStatus {
    enum class Code { Ok, SubscriptOutOfRange, MissingObject, Error };

    Code code = Code::Ok;
    QString text; // the failure in words; empty when the call succeeded

    bool ok() const { return code == Code::Ok; }

    static ComponentStatus success() { return {}; }
    static ComponentStatus subscriptOutOfRange() { return {Code::SubscriptOutOfRange, QStringLiteral("下标越界")}; }
    // An object the call needs is not there (an empty shape, no contour group to work on).
    static ComponentStatus missingObject() { return {Code::MissingObject, QStringLiteral("对象变量未设置")}; }
    static ComponentStatus error(QString text) { return {Code::Error, std::move(text)}; }
};

} // namespace tarvex
