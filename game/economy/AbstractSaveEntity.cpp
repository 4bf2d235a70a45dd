/*
 * Maps the typed fields of a save node to entries of the key-value store and back. Subclasses
 * supply LoadData and SaveData, for which the Get and SaveParam helpers build the full keys; Load
 * and Save run them and then raise the events. When GameStore gives no store, reads return their
 * default and writes do nothing.
 */
#include "game/economy/AbstractSaveEntity.h"

#include <charconv>

#include "engine/core/Log.h"
#include "game/core/GameStore.h"
#include "game/economy/StringListCodec.h"

namespace App::SaveSystem {

AbstractSaveEntity::AbstractSaveEntity(const std::string& parentKey, const std::string& key)
    : entityKey(GenerateEntityKey(parentKey, key)) {}

// Parent "Root" and key "Player" give "Root>Player"; an empty parent still leaves the ">" in
// front. Stored data is found by this text, so a change of format would cut off existing saves.
std::string AbstractSaveEntity::GenerateEntityKey(const std::string& parentKey, const std::string& key) {
    return parentKey + ">" + key;
}

std::string AbstractSaveEntity::GetFullParamKey(const std::string& key) const { return entityKey + "|Param:" + key; }

// The event comes after LoadData, so listeners find the fields already loaded.
void AbstractSaveEntity::Load() {
    LoadData();
    OnLoad.Invoke(*this);
}

void AbstractSaveEntity::Save(bool includeChildren) {
    SaveData(includeChildren);
    OnSave.Invoke(*this);
}

std::string AbstractSaveEntity::GetString(const std::string& key) const {
    Engine::KeyValueStore* store = GameStore::Get();
    return store ? store->GetString(GetFullParamKey(key), "") : std::string();
}

int AbstractSaveEntity::GetInt(const std::string& key) const {
    Engine::KeyValueStore* store = GameStore::Get();
    return store ? store->GetInt(GetFullParamKey(key), 0) : 0;
}

float AbstractSaveEntity::GetFloat(const std::string& key, float defaultValue) const {
    Engine::KeyValueStore* store = GameStore::Get();
    return store ? store->GetFloat(GetFullParamKey(key), defaultValue) : defaultValue;
}

bool AbstractSaveEntity::GetBool(const std::string& key, bool defaultValue) const {
    Engine::KeyValueStore* store = GameStore::Get();
    if (!store) return defaultValue;
    // Flags are stored as integers and any value above 0 reads as true; the default takes the same
    // route as 1 or 0.
    return store->GetInt(GetFullParamKey(key), defaultValue ? 1 : 0) > 0;
}

std::vector<std::string> AbstractSaveEntity::GetStringArray(const std::string& key) const {
    Engine::KeyValueStore* store = GameStore::Get();
    std::string fullKey = GetFullParamKey(key);
    // A list that was never stored is simply empty. Only a stored text that fails to decode is
    // logged, and it too reads as empty.
    if (!store || !store->HasKey(fullKey)) return {};
    std::string error;
    auto entries = StringListCodec::Decode(store->GetString(fullKey, ""), fullKey, error);
    if (!entries) {
        Engine::Log::Error(error);
        return {};
    }
    return *entries;
}

StringSet AbstractSaveEntity::GetStringHashSet(const std::string& key) const {
    StringSet set;
    for (const auto& s : GetStringArray(key)) set.Add(s);
    return set;
}

void AbstractSaveEntity::SaveParam(const std::string& key, const std::string& value) {
    if (Engine::KeyValueStore* store = GameStore::Get()) store->SetString(GetFullParamKey(key), value);
}

void AbstractSaveEntity::SaveParam(const std::string& key, int value) {
    if (Engine::KeyValueStore* store = GameStore::Get()) store->SetInt(GetFullParamKey(key), value);
}

void AbstractSaveEntity::SaveParam(const std::string& key, float value) {
    if (Engine::KeyValueStore* store = GameStore::Get()) store->SetFloat(GetFullParamKey(key), value);
}

// The conditional yields an int and so picks the int overload; passing the bool itself would call
// this function again without end.
void AbstractSaveEntity::SaveParam(const std::string& key, bool value) { SaveParam(key, value ? 1 : 0); }

void AbstractSaveEntity::SaveParam(const std::string& key, const std::vector<std::string>& value) {
    std::string fullKey = GetFullParamKey(key);
    std::string error;
    // Encoding comes before any write, so the store receives either the complete list or nothing.
    auto text = StringListCodec::Encode(value, fullKey, error);
    if (!text) {
        Engine::Log::Error(error);  // the previously stored list stays
        return;
    }
    if (Engine::KeyValueStore* store = GameStore::Get()) store->SetString(fullKey, *text);
}

// Sets are stored in the same form as lists, which lets GetStringHashSet read them through
// GetStringArray.
void AbstractSaveEntity::SaveParam(const std::string& key, const StringSet& value) { SaveParam(key, value.Items()); }

void AbstractSaveEntity::DeleteParam(const std::string& key) {
    if (Engine::KeyValueStore* store = GameStore::Get()) store->DeleteKey(GetFullParamKey(key));
}

// Without a precision, to_chars writes the shortest text that reads back as the same float,
// whatever the locale: 0.1f gives "0.1". It adds no terminating null, so the end comes from
// result.ptr.
std::string AbstractSaveEntity::Text(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

std::string AbstractSaveEntity::Text(bool value) { return value ? "True" : "False"; }

}  // namespace App::SaveSystem
