#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Tasquel {

// Keeps a replacement for one of the library's services (the message box,
// the error presenter, the statement observer, the update progress) in place
// for as long as it lives, and puts back what was there before when it goes:
//
//     auto hook = Tasquel::ErrorPresenter::install(std::make_shared<MyPresenter>());
//
// Hooks nest: the newest one in place is the current one. A hook that goes
// while newer ones are still in place takes only itself out, so the newest
// stays current, and when that one goes too, the one before both comes
// back. Installing an empty pointer brings back the library's default for
// the hook's lifetime. A moved-from hook puts back nothing.
//
// The installed services are shared by every thread of the process; install
// them before starting the work that uses them.
template <class Service>
class [[nodiscard]] ScopedHook {
public:
    // What is installed in a service's place, newest last. Each service
    // keeps its slot inside the library, not in this header, so that a
    // program and the library see the same one.
    class Slot {
    public:
        // The newest service installed, or null when none is, or when the
        // newest installed was null.
        Service* current() const
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            return hooks_.empty() ? nullptr : hooks_.back().service.get();
        }

    private:
        friend class ScopedHook;

        struct Hook {
            std::uint64_t token;
            std::shared_ptr<Service> service;
        };

        std::uint64_t add(std::shared_ptr<Service> service)
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            hooks_.push_back({++lastToken_, std::move(service)});
            return lastToken_;
        }
        void remove(std::uint64_t token)
        {
            std::shared_ptr<Service> removed;
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                for (auto hook = hooks_.begin(); hook != hooks_.end(); ++hook) {
                    if (hook->token == token) {
                        removed = std::move(hook->service);
                        hooks_.erase(hook);
                        break;
                    }
                }
            }
            // `removed` is released here, outside the lock: the service's
            // destructor may install or remove hooks itself.
        }

        mutable std::mutex mutex_;
        std::vector<Hook> hooks_;
        std::uint64_t lastToken_ = 0;
    };

    // A hook that holds nothing in place.
    ScopedHook() = default;
    // Puts `service` in place in `slot`; the services' own install() calls
    // this.
    ScopedHook(Slot& slot, std::shared_ptr<Service> service) : slot_(&slot), token_(slot.add(std::move(service))) {}
    // Takes over what `other` holds in place; `other` then holds nothing.
    ScopedHook(ScopedHook&& other) noexcept : slot_(std::exchange(other.slot_, nullptr)), token_(other.token_) {}
    // Takes out what this hook held, then takes over what `other` holds.
    ScopedHook& operator=(ScopedHook&& other) noexcept
    {
        if (this != &other) {
            release();
            slot_ = std::exchange(other.slot_, nullptr);
            token_ = other.token_;
        }
        return *this;
    }
    // One hook, one service in place: a copy would take it out twice.
    ScopedHook(const ScopedHook&) = delete;
    // See the copy constructor.
    ScopedHook& operator=(const ScopedHook&) = delete;
    // Takes the service out, as release() does.
    ~ScopedHook() { release(); }

    // Takes the service out now rather than at the end of the scope.
    void release()
    {
        if (Slot* slot = std::exchange(slot_, nullptr))
            slot->remove(token_);
    }

private:
    Slot* slot_ = nullptr;
    std::uint64_t token_ = 0;
};

} // namespace Tasquel
