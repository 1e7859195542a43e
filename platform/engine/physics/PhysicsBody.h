#pragma once

#include <chipmunk/chipmunk.h>

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/physics/PhysicsShape.h"

namespace engine {

class Node;
class PhysicsJoint;
class PhysicsWorld;

// A Chipmunk body with its shapes, kept in step with the node it belongs to: the node's moves
// are pushed into the body, and each world step moves the node to the body. Positions are in the
// space of the world's scene (the node's world position); rotation in degrees clockwise.
class PhysicsBody : public Ref {
public:
    static PhysicsBody* create();
    PhysicsBody();
    ~PhysicsBody() override;
    virtual bool init();

    // Shapes in the body's own space; null (logged) when Chipmunk cannot make one.
    PhysicsShape* addCircle(float radius, const Vec2& offset = Vec2());
    PhysicsShape* addPolygon(const std::vector<Vec2>& points, const Vec2& offset = Vec2());
    const std::vector<std::unique_ptr<PhysicsShape>>& getShapes() const { return _shapes; }

    virtual void setPosition(const Vec2& position);
    Vec2 getPosition() const;
    void setRotation(float degrees);
    float getRotation() const;
    Vec2 getVelocity() const;
    void setVelocity(const Vec2& velocity);
    float getAngularVelocity() const;
    void setAngularVelocity(float velocity);
    float getMass() const;
    float getMoment() const;

    void setDynamic(bool dynamic);
    bool isDynamic() const { return _dynamic; }
    void setGravityEnable(bool enable) { _gravityEnabled = enable; }
    bool isGravityEnabled() const { return _gravityEnabled; }
    void setRotationEnable(bool enable);
    bool isRotationEnabled() const { return _rotationEnabled; }
    // Not moving any more: Chipmunk has put it to sleep.
    bool isResting() const;

    void setCategoryBitmask(int bitmask);
    int getCategoryBitmask() const { return _categoryBitmask; }
    void setContactTestBitmask(int bitmask) { _contactTestBitmask = bitmask; }
    int getContactTestBitmask() const { return _contactTestBitmask; }
    void setCollisionBitmask(int bitmask);
    int getCollisionBitmask() const { return _collisionBitmask; }

    // Velocities lose this share per second while the body is dynamic and awake.
    void setLinearDamping(float damping);
    float getLinearDamping() const { return _linearDamping; }
    void setAngularDamping(float damping);
    float getAngularDamping() const { return _angularDamping; }
    bool isDamping() const { return _isDamping; }

    Node* getNode() const { return _node; }
    PhysicsWorld* getWorld() const { return _world; }
    cpBody* getCpBody() const { return _body; }
    const std::vector<PhysicsJoint*>& getJoints() const { return _joints; }

    // One world step is over: the node follows the body, then damping applies.
    virtual void update(float delta);

    // The node has moved or turned by other means than this body.
    void onNodeMoved();
    void onNodeRotated();
    // Shapes, density or the dynamic switch changed what the body weighs.
    void onMassChanged();

protected:
    friend class Node;
    friend class PhysicsWorld;
    friend class PhysicsJoint;

    // The node's position as the world sees it.
    Vec2 nodeWorldPosition() const;
    void moveNodeToBody(const Vec2& position);
    void applyDamping(float delta);
    // After a step: a velocity the solver left no finite number stops the body (Chipmunk aborts
    // on it when the body is moved or turned).
    void keepMotionFinite();
    void applyFilter(cpShape* shape) const;
    PhysicsShape* adopt(PhysicsShape::Type type, cpShape* shape);

    cpBody* _body = nullptr;
    std::vector<std::unique_ptr<PhysicsShape>> _shapes;
    Node* _node = nullptr;
    PhysicsWorld* _world = nullptr;
    std::vector<PhysicsJoint*> _joints;
    bool _dynamic = true;
    bool _gravityEnabled = true;
    bool _rotationEnabled = true;
    int _categoryBitmask = -1;
    int _contactTestBitmask = 0;
    int _collisionBitmask = -1;
    float _linearDamping = 0;
    float _angularDamping = 0;
    bool _isDamping = false;
    // Set while the body itself moves its node, so the move is not pushed back.
    bool _positionResetTag = false;
    bool _rotationResetTag = false;
};

}  // namespace engine
