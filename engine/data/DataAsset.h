#pragma once
// Base of designer data assets (catalogues, configurations): JSON files in assets/data/<id>.json of the form
// {"type": "GunCatalogue", "fields": {...}}, loaded once per id and shared.
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace Engine {

class DataAsset : public Object {
public:
    const std::string& AssetId() const { return assetId; }

private:
    friend class AssetDatabase;
    std::string assetId;
};

// A shared, typed handle to a data asset; empty when unset or when the asset failed to load.
template <class T>
struct AssetRef {
    std::shared_ptr<T> asset;
    T* Get() const { return asset.get(); }
    T* operator->() const { return asset.get(); }
    explicit operator bool() const { return asset != nullptr; }
};

}  // namespace Engine
