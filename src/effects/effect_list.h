#pragma once
// The lists that hold short-lived effects (particles, flying cells, mistake marks, hints in
// flight). A list is walked first to last once or twice a frame, and an effect usually
// ends in the middle of its own step. Ending only marks it: the walk finishes that step,
// skips the effect from then on and goes on with the one that followed it; the list drops
// ended effects once no walk of it is running. So an effect may end itself, others, or the
// whole list during a walk, and no iterator or element goes stale.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

/// Base of every effect kept in a TEffectList.
class TEffect {
public:
    virtual ~TEffect() = default;
    bool ended() const { return ended_; }
    /// Marks the effect as over, without any of its own landing or ending steps; its list
    /// drops it after the running walk.
    void end() { ended_ = true; }

private:
    bool ended_ = false;
};

template <class T>
class TEffectList {
public:
    using Ptr = std::shared_ptr<T>;

    /// Appends at the end; a walk that is running reaches it in this same walk.
    T& add(Ptr effect) {
        items_.push_back(std::move(effect));
        return *items_.back();
    }

    /// Calls `step` on every effect that has not ended, first to last. Effects added during
    /// the walk are visited too.
    template <class Step>
    void walk(Step&& step) {
        {
            Walking walking(walking_);
            for (std::size_t i = 0; i < items_.size(); ++i) {
                Ptr effect = items_[i];  // keeps it alive through its own step
                if (!effect->ended()) step(*effect);
            }
        }
        sweep();
    }

    /// Ends every effect for which `pred` holds.
    template <class Pred>
    void removeIf(Pred&& pred) {
        for (const Ptr& effect : items_) {
            if (!effect->ended() && pred(*effect)) effect->end();
        }
        sweep();
    }

    /// Ends every effect at once; nothing of them is stepped or drawn again.
    void clear() {
        removeIf([](const T&) { return true; });
    }

    /// Effects that have not ended.
    std::size_t size() const {
        return static_cast<std::size_t>(
            std::count_if(items_.begin(), items_.end(), [](const Ptr& e) { return !e->ended(); }));
    }
    bool empty() const { return size() == 0; }

    /// The effects that have not ended, first to last (a copy: safe to keep while walking).
    std::vector<Ptr> items() const {
        std::vector<Ptr> live;
        for (const Ptr& e : items_) {
            if (!e->ended()) live.push_back(e);
        }
        return live;
    }

private:
    struct Walking {
        explicit Walking(int& walks) : depth(walks) { ++depth; }
        ~Walking() { --depth; }
        int& depth;
    };

    // Ended effects stay in place while a walk runs, so that its index stays valid.
    void sweep() {
        if (walking_ > 0) return;
        std::erase_if(items_, [](const Ptr& e) { return e->ended(); });
    }

    std::vector<Ptr> items_;
    int walking_ = 0;
};
