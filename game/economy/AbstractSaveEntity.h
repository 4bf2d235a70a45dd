#pragma once
// One node of the save tree: a handful of typed fields kept in the key-value store under
// "<entity key>|Param:<name>", where the entity key is "<parent key>><own key>". Change the public fields, then
// Save; OnLoad and OnSave follow every load and save.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/economy/StringSet.h"

namespace App::SaveSystem {

class AbstractSaveEntity {
public:
    using EntityEvent = Engine::Event<AbstractSaveEntity&>;
    using EntityEventHandler = EntityEvent::Handler;

    AbstractSaveEntity(const std::string& parentKey, const std::string& key);
    virtual ~AbstractSaveEntity() = default;
    AbstractSaveEntity(const AbstractSaveEntity&) = delete;
    AbstractSaveEntity& operator=(const AbstractSaveEntity&) = delete;

    const std::string& EntityKey() const { return entityKey; }

    void Load();
    void Save(bool includeChildren);

    // Removes the stored parameters (children's too where there are children); raises nothing.
    virtual void Delete() = 0;
    // Writes the key and values to the debug log.
    virtual void Dump() = 0;
    virtual void SaveData(bool includeChildren) = 0;
    virtual void LoadData() = 0;

    EntityEvent OnLoad;
    EntityEvent OnSave;

    static std::string GenerateEntityKey(const std::string& parentKey, const std::string& key);

protected:
    std::string GetString(const std::string& key) const;
    int GetInt(const std::string& key) const;
    float GetFloat(const std::string& key, float defaultValue) const;
    bool GetBool(const std::string& key, bool defaultValue) const;
    std::vector<std::string> GetStringArray(const std::string& key) const;
    StringSet GetStringHashSet(const std::string& key) const;

    void SaveParam(const std::string& key, const std::string& value);
    void SaveParam(const std::string& key, const char* value) { SaveParam(key, std::string(value ? value : "")); }
    void SaveParam(const std::string& key, int value);
    void SaveParam(const std::string& key, float value);
    void SaveParam(const std::string& key, bool value);
    void SaveParam(const std::string& key, const std::vector<std::string>& value);
    void SaveParam(const std::string& key, const StringSet& value);
    void DeleteParam(const std::string& key);

    // Numbers and flags as the dump lines show them.
    static std::string Text(float value);
    static std::string Text(bool value);

private:
    std::string GetFullParamKey(const std::string& key) const;

    std::string entityKey;
};

}  // namespace App::SaveSystem
