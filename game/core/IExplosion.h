#pragma once
// Shows the destruction of an object; may be called repeatedly, so implementations are idempotent.
namespace App {

class IExplosion {
public:
    virtual ~IExplosion() = default;
    virtual void Explode() = 0;
};

}  // namespace App
