#pragma once

#include "framework/core/text/Stringable.h"
#include "framework/flow/fields/SharedArray.h"

namespace Marovane::UI {

using TextOptions = SharedArray<Stringable>;

enum class ValueDisplayMode { None, Header, SliderField, ToggleField, SwapperField, Button };

/// How a settings row reads and writes a record without knowing its type. A record overrides what it carries;
/// asking for anything else is a programming error, and throws std::logic_error.
class IValueHandle {
public:
    virtual ~IValueHandle() = default;

    virtual ValueDisplayMode DisplayMode() const { NotCarried(); }
    virtual void SetDisplayMode(ValueDisplayMode) {}

    virtual bool BoolValue() const { NotCarried(); }
    virtual void SetBoolValue(bool) { NotCarried(); }

    virtual int IntValue() const { NotCarried(); }
    virtual void SetIntValue(int) { NotCarried(); }

    virtual float FloatValue() const { NotCarried(); }
    virtual void SetFloatValue(float) { NotCarried(); }

    virtual float Min() const { NotCarried(); }
    virtual void SetMin(float) { NotCarried(); }

    virtual float Max() const { NotCarried(); }
    virtual void SetMax(float) { NotCarried(); }

    virtual TextOptions Options() const { NotCarried(); }
    virtual void SetOptions(TextOptions) { NotCarried(); }

    /// Empty where the widget keeps its own pattern.
    virtual std::string Format() const { return {}; }
    virtual void SetFormat(std::string) { NotCarried(); }

    virtual std::string StringValue() const { NotCarried(); }
    virtual void SetStringValue(std::string) { NotCarried(); }

    /// Lets the records default their own.
    bool operator==(const IValueHandle&) const = default;

protected:
    IValueHandle() = default;
    IValueHandle(const IValueHandle&) = default;
    IValueHandle& operator=(const IValueHandle&) = default;

    [[noreturn]] void NotCarried() const {
        throw std::logic_error(TypeId::OfObject(*this).Name() + " does not carry that value.");
    }
};

} // namespace Marovane::UI
