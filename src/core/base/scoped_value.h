// Gives a variable another value until the end of a scope.
#pragma once

#include <type_traits>
#include <utility>

namespace solvane {

template <class Value>
class scoped_value {
public:
    scoped_value(Value& variable, std::type_identity_t<Value> value)
        : variable_(variable), outer_(std::exchange(variable, std::move(value))) {}
    ~scoped_value() { variable_ = std::move(outer_); }
    scoped_value(const scoped_value&) = delete;
    scoped_value& operator=(const scoped_value&) = delete;

private:
    Value& variable_;
    Value outer_;
};

} // namespace solvane
