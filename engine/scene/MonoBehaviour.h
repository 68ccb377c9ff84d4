#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"

namespace engine {

// Base of the game's scripts: routines, delayed calls by name, and methods
// reachable by name through SendMessage.
class MonoBehaviour : public Behaviour {
public:
    MonoBehaviour() = default;
    MonoBehaviour(const MonoBehaviour& other);
    ~MonoBehaviour() override;

    static void Declare(ComponentDecl<MonoBehaviour>& d);

    CoroutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(CoroutineHandle routine);
    void StopAllCoroutines();

    // Delayed calls by method name, on scaled time. Methods must be registered.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float rate);
    void CancelInvoke(const std::string& method);
    void CancelInvoke();
    bool IsInvoking(const std::string& method) const;
    bool IsInvoking() const;

    void RegisterMethod(const std::string& method, std::function<void()> fn);
    void RegisterMessage(const std::string& method, std::function<void(const std::string&)> fn);
    bool CallMethod(const std::string& method);
    bool HasMessage(const std::string& method) const;
    bool CallMessage(const std::string& method, const std::string& value);

private:
    std::unordered_map<std::string, std::function<void()>> methods_;
    std::unordered_map<std::string, std::function<void(const std::string&)>> messages_;
};

}  // namespace engine
