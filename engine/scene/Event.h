#pragma once
#include <cstdint>
#include <array>
#include <cstring>
#include <optional>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

void LogEventHandlerFailure(const char* what);

struct EventToken {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Multicast event. Handlers are identified by (object, method) or by the
// token Add returns. A handler added twice runs twice and each Remove takes
// one away. Adding or removing during dispatch is safe: handlers added then
// wait for the next dispatch, removed ones do not run. Handlers bound to an
// engine object are dropped once that object is freed. A throwing handler is
// logged and the others still run.
template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    Event() = default;
    // A copy has handlers of its own: removing one from the copy leaves the
    // original's in place.
    Event(const Event& other) : handlers_(CopyHandlers(other.handlers_)), nextId_(other.nextId_) {}
    Event& operator=(const Event& other) {
        if (this != &other) {
            handlers_ = CopyHandlers(other.handlers_);
            nextId_ = other.nextId_;
        }
        return *this;
    }
    ~Event() {
        if (alive_) *alive_ = false;
    }

    EventToken Add(Fn fn) { return Push(std::move(fn), nullptr, {}, {}); }
    // Bound to `owner`: dropped when the owner is freed.
    EventToken Add(const Object* owner, Fn fn) { return Push(std::move(fn), owner, {}, owner->LifetimeToken()); }

    template <class C>
    EventToken Add(C* obj, void (C::*method)(Args...)) {
        Fn fn = [obj, method](Args... a) { (obj->*method)(std::forward<Args>(a)...); };
        return Push(std::move(fn), obj, MethodKey(method), TokenOf(obj));
    }
    template <class C>
    void Remove(C* obj, void (C::*method)(Args...)) {
        auto key = MethodKey(method);
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            Handler& h = **it;
            if (!h.removed && h.object == static_cast<const void*>(obj) && h.method == key && h.hasMethod) {
                h.removed = true;
                Compact();
                return;
            }
        }
    }
    void Remove(EventToken token) {
        for (auto& h : handlers_)
            if (h->id == token.id) h->removed = true;
        Compact();
    }
    // Removes every handler bound to `owner`.
    void RemoveAll(const void* owner) {
        for (auto& h : handlers_)
            if (h->object == owner) h->removed = true;
        Compact();
    }
    void Clear() {
        for (auto& h : handlers_) h->removed = true;
        Compact();
    }

    void Invoke(Args... args) {
        // A handler may free the object that owns this event: stop there.
        if (!alive_) alive_ = std::make_shared<bool>(true);
        std::shared_ptr<bool> alive = alive_;
        ++dispatching_;
        const size_t n = handlers_.size();
        for (size_t i = 0; i < n && i < handlers_.size(); ++i) {
            std::shared_ptr<Handler> h = handlers_[i];
            if (h->removed) continue;
            if (h->bound && h->lifetime.expired()) {
                h->removed = true;
                continue;
            }
            try {
                h->fn(args...);
            } catch (const std::exception& e) {
                LogEventHandlerFailure(e.what());
            } catch (...) {
                LogEventHandlerFailure("unknown exception");
            }
            if (!*alive) return;
        }
        --dispatching_;
        Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

    size_t Count() const {
        size_t n = 0;
        for (auto& h : handlers_)
            if (!h->removed && !(h->bound && h->lifetime.expired())) ++n;
        return n;
    }
    bool empty() const { return Count() == 0; }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Handler {
        uint64_t id;
        Fn fn;
        const void* object;
        Key method{};
        bool hasMethod = false;
        bool bound = false;
        std::weak_ptr<const void> lifetime;
        bool removed = false;
    };

    template <class M>
    static Key MethodKey(M method) {
        Key k{};
        static_assert(sizeof(M) <= sizeof(Key), "member pointer too large");
        std::memcpy(k.data(), &method, sizeof(M));
        return k;
    }
    template <class C>
    static std::weak_ptr<const void> TokenOf(C* obj) {
        if constexpr (std::is_base_of_v<Object, C>)
            return obj->LifetimeToken();
        else
            return {};
    }

    EventToken Push(Fn fn, const void* object, std::optional<Key> key, std::weak_ptr<const void> lifetime) {
        auto h = std::make_shared<Handler>();
        h->id = nextId_++;
        h->fn = std::move(fn);
        h->object = object;
        if (key) {
            h->method = *key;
            h->hasMethod = true;
        }
        h->bound = !lifetime.expired();
        h->lifetime = std::move(lifetime);
        handlers_.push_back(std::move(h));
        return EventToken{handlers_.back()->id};
    }
    static std::vector<std::shared_ptr<Handler>> CopyHandlers(const std::vector<std::shared_ptr<Handler>>& from) {
        std::vector<std::shared_ptr<Handler>> out;
        out.reserve(from.size());
        for (const auto& h : from)
            if (!h->removed) out.push_back(std::make_shared<Handler>(*h));
        return out;
    }
    void Compact() {
        if (dispatching_ > 0) return;
        std::erase_if(handlers_, [](const std::shared_ptr<Handler>& h) { return h->removed; });
    }

    std::vector<std::shared_ptr<Handler>> handlers_;
    uint64_t nextId_ = 1;
    int dispatching_ = 0;
    std::shared_ptr<bool> alive_;  // false once this event is freed (made on first dispatch)
};

}  // namespace engine
