/*
 * Carries either a result or the reason there is none, so failures travel as return values. A
 * function returns a plain value for success or wraps its error in Unexpected, and both convert to
 * Expected implicitly. The caller tests the object first and only then takes the value or the
 * error; asserts guard that order.
 */
#pragma once
// A small result type with the members of std::expected that the code uses.
// libstdc++ 12's std::expected cannot be compiled by clang 16, which builds the fuzzers.
#include <cassert>
#include <type_traits>
#include <utility>
#include <variant>

namespace gt {

template <class E>
class Unexpected {
public:
    // Explicit, so an error is always marked as one at the return statement.
    explicit Unexpected(E e) : error_(std::move(e)) {}
    const E& error() const& { return error_; }
    E& error() & { return error_; }
    E&& error() && { return std::move(error_); }

private:
    E error_;
};

template <class E>
Unexpected(E) -> Unexpected<E>;

template <class T, class E>
class Expected {
public:
    using value_type = T;
    using error_type = E;

    // Default construction means success with an empty value, never an error.
    Expected() requires std::is_default_constructible_v<T> : v_(std::in_place_index<0>) {}
    // The alternative is chosen by index, not by type, so T and E may be the same, as in
    // Expected<std::string, std::string>.
    Expected(const T& v) : v_(std::in_place_index<0>, v) {}
    Expected(T&& v) : v_(std::in_place_index<0>, std::move(v)) {}
    // G need only convert to E, so an Unexpected holding a string literal can fill a std::string
    // error.
    template <class G>
    Expected(const Unexpected<G>& u) : v_(std::in_place_index<1>, u.error()) {}
    template <class G>
    Expected(Unexpected<G>&& u) : v_(std::in_place_index<1>, std::move(u).error()) {}

    bool has_value() const { return v_.index() == 0; }
    explicit operator bool() const { return has_value(); }

    T& value() & {
        assert(has_value());
        return std::get<0>(v_);
    }
    const T& value() const& {
        assert(has_value());
        return std::get<0>(v_);
    }
    // Moves the value out; the object still reports has_value() afterwards.
    T&& value() && {
        assert(has_value());
        return std::get<0>(std::move(v_));
    }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    E& error() & {
        assert(!has_value());
        return std::get<1>(v_);
    }
    const E& error() const& {
        assert(!has_value());
        return std::get<1>(v_);
    }
    E&& error() && {
        assert(!has_value());
        return std::get<1>(std::move(v_));
    }

    // The fallback is built by the caller even when it goes unused, and a held value is copied.
    template <class U>
    T value_or(U&& fallback) const& {
        return has_value() ? value() : static_cast<T>(std::forward<U>(fallback));
    }

private:
    std::variant<T, E> v_;
};

// Expected<void, E>: success carries nothing.
template <class E>
class Expected<void, E> {
public:
    using value_type = void;
    using error_type = E;

    Expected() = default;
    template <class G>
    Expected(const Unexpected<G>& u) : error_(u.error()), ok_(false) {}
    template <class G>
    Expected(Unexpected<G>&& u) : error_(std::move(u).error()), ok_(false) {}

    bool has_value() const { return ok_; }
    explicit operator bool() const { return ok_; }
    void value() const { assert(ok_); }
    const E& error() const& {
        assert(!ok_);
        return error_;
    }
    E& error() & {
        assert(!ok_);
        return error_;
    }

private:
    // Exists on success too, so E must be default-constructible here.
    E error_{};
    bool ok_ = true;
};

}  // namespace gt
