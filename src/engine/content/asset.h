#pragma once

#include <memory>
#include <string>

namespace Engine {

/// Base of everything that is loaded by name and shared: data assets, textures, clips, graphs.
class Asset {
public:
    virtual ~Asset() = default;

    /// The last part of its resource name, or what code called it.
    const std::string& AssetName() const { return _assetName; }
    void SetAssetName(std::string name) { _assetName = std::move(name); }

    /// Its fields have been read from YAML, or copied by `Clone`. What this throws is reported as
    /// a fault of the file.
    virtual void OnLoaded() {}

private:
    std::string _assetName;
};

/// A new asset of the same class with its described fields copied; assets it refers to are shared.
std::shared_ptr<Asset> CloneAsset(const Asset& original);

template <class T>
std::shared_ptr<T> Clone(const T& original) {
    return std::static_pointer_cast<T>(CloneAsset(original));
}

}  // namespace Engine
