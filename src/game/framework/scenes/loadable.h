#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/routine.h"
#include "game/framework/scenes/scene_offer.h"

namespace engine {
struct SceneOperation;
}

namespace game {

/// Work that a scene transition waits for before it loads its scene.
class ILoadable {
public:
    virtual ~ILoadable() = default;

    virtual std::string identifier() const = 0;
    /// It has ended, well or badly.
    virtual bool isDone() const = 0;
    virtual float progress() const = 0;
    /// As in "1.5/3 Mb" for a download; else empty.
    virtual std::string GetProgressBytesString() const { return ""; }

    /// Does the work, or waits for it if it is under way.
    virtual engine::Routine GetEnumerator() = 0;
    /// Gives it up: from now on it counts as done.
    virtual void Dispose() = 0;
};

/// Base of the loadables. It must be owned by a shared_ptr. As a scene offer it queues itself for the scenes that
/// need it.
class LoadableObject : public ILoadable, public ISceneOffer, public std::enable_shared_from_this<LoadableObject> {
public:
    enum LoadMode : uint8_t { modeNotLoad, modeLoadAsync, modeLoadForNextScene };

    explicit LoadableObject(std::string identifier) : _identifier(std::move(identifier)) {}

    /// The next transition does the work.
    LoadableObject& LoadForNextScene();
    LoadableObject& Preload() { return LoadForNextScene(); }
    LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
    /// Begins now, and no transition waits.
    LoadableObject& LoadAsync();
    /// The next transition waits for it; outside the initial scene it also begins now.
    LoadableObject& LoadOnZeroScene();
    /// A transition to one of these does the work. No names means every scene.
    LoadableObject& SetNecessaryFor(SceneNames necessary_for_scenes);
    LoadableObject& ClearNecessaryAll();

    LoadMode loadMode() const { return _loadMode; }
    /// Whether the identifier is a well-formed https address.
    bool IsValidURL() const;
    static std::string BytesToString(double current, double total);

    std::string identifier() const override { return _identifier; }
    bool isDone() const override { return _isDone; }
    std::string GetProgressBytesString() const override;
    engine::Routine GetEnumerator() override;
    void Dispose() override { _isDone = true; }

    bool IsEmpty() const override { return false; }
    bool IsValid() const override { return !_isDone && dependent_scenes.has_value(); }
    int priority() const override { return 40; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    SceneNames ScenesList() const override { return dependent_scenes.value_or(SceneNames{}); }

protected:
    /// The work itself. Whatever comes of it, the loadable is done afterwards.
    virtual engine::Routine GetInstruction() = 0;

    std::string _identifier;
    bool _isDone = false;
    bool loadPrepared = false;   ///< The work has begun.
    int64_t content_length = 0;  ///< Bytes; 0 shows no size.

private:
    static engine::Routine DefaultLoader(std::shared_ptr<LoadableObject> self);

    LoadMode _loadMode = modeNotLoad;
    std::optional<SceneNames> dependent_scenes;
};

/// Any routine as a loadable.
class LoadableEnumerator : public LoadableObject {
public:
    LoadableEnumerator(std::string identifier, engine::Routine instruction)
        : LoadableObject(std::move(identifier)), _instruction(std::move(instruction)) {}

    /// Unknown, so it keeps running up.
    float progress() const override;

private:
    engine::Routine GetInstruction() override { return std::move(_instruction); }

    engine::Routine _instruction;
};

/// A load or unload of the engine as a loadable. Without an operation it is done from the start.
class LoadableAsyncOperation : public ILoadable, public std::enable_shared_from_this<LoadableAsyncOperation> {
public:
    using Operation = std::shared_ptr<engine::SceneOperation>;

    explicit LoadableAsyncOperation(Operation operation) : _operation(std::move(operation)), _disposed(!_operation) {}

    LoadableAsyncOperation& LoadForNextScene();
    LoadableAsyncOperation& OnComplete(std::function<void(const Operation&)> onComplete);

    std::string identifier() const override;
    bool isDone() const override;
    float progress() const override;
    engine::Routine GetEnumerator() override;
    void Dispose() override { _disposed = true; }

private:
    Operation _operation;
    bool _disposed;
};

namespace LoadableExtensions {

std::shared_ptr<LoadableAsyncOperation> OnComplete(
    LoadableAsyncOperation::Operation operation,
    std::function<void(const LoadableAsyncOperation::Operation&)> callback);

}  // namespace LoadableExtensions
}  // namespace game
