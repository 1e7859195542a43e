/*
 * Draws physics shapes and joints into the inherited draw node. Coordinates go from body-local to
 * world through the body's transform, then to points through the reader's ratio, so the drawing
 * lines up with nodes placed in points. Shapes, circles included, become filled polygons; joints
 * become segments and dots chosen by the kind of each constraint.
 */
#include "scenefile/ScnPhysicsDebugDraw.h"

#include <cmath>
#include <vector>

#include "engine/physics/PhysicsJoint.h"
#include "scenefile/ScnReader.h"

namespace scenefile {

namespace {

const engine::Color4F kFill(1, 0, 0, 0.3f);
const engine::Color4F kOutline(1, 0, 0, 1);
const engine::Color4F kLine(0, 0, 1, 1);
const engine::Color4F kDot(0, 1, 0, 1);
constexpr int kCircleSides = 12;

engine::Vec2 toPoints(cpVect v) { return engine::fromCp(v) * ScnReader::getPTMRatio(); }

engine::Vec2 worldAnchor(cpBody* body, cpVect anchor) { return toPoints(cpBodyLocalToWorld(body, anchor)); }

}  // namespace

void ScnPhysicsDebugDraw::drawShape(engine::PhysicsShape& shape) {
    cpShape* s = shape.getCpShape();
    cpBody* body = cpShapeGetBody(s);
    if (shape.getType() == engine::PhysicsShape::Type::CIRCLE) {
        // The radius is added in world space, before toPoints, so the ratio scales it along with
        // the centre.
        cpVect centre = cpBodyLocalToWorld(body, cpCircleShapeGetOffset(s));
        double radius = cpCircleShapeGetRadius(s);
        std::vector<engine::Vec2> points;
        for (int i = 0; i < kCircleSides; ++i) {
            // Twelve corners lie 30 degrees apart: i = 3 gives 90 degrees, the corner at centre.y
            // + radius.
            double angle = i * 2 * M_PI / kCircleSides;
            points.push_back(
                toPoints(cpv(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle))));
        }
        _drawNode->drawPolygon(points, kFill, 1, kOutline);
        return;
    }
    std::vector<engine::Vec2> points;
    for (int i = 0; i < cpPolyShapeGetCount(s); ++i)
        points.push_back(worldAnchor(body, cpPolyShapeGetVert(s, i)));
    _drawNode->drawPolygon(points, kFill, 1, kOutline);
}

void ScnPhysicsDebugDraw::drawJoint(engine::PhysicsJoint& joint) {
    for (cpConstraint* c : joint.getConstraints()) {
        cpBody* a = cpConstraintGetBodyA(c);
        cpBody* b = cpConstraintGetBodyB(c);
        cpVect anchorA, anchorB;
        bool line = true;
        if (cpConstraintIsPinJoint(c)) {
            anchorA = cpPinJointGetAnchorA(c);
            anchorB = cpPinJointGetAnchorB(c);
        } else if (cpConstraintIsSlideJoint(c)) {
            anchorA = cpSlideJointGetAnchorA(c);
            anchorB = cpSlideJointGetAnchorB(c);
        } else if (cpConstraintIsDampedSpring(c)) {
            anchorA = cpDampedSpringGetAnchorA(c);
            anchorB = cpDampedSpringGetAnchorB(c);
        } else if (cpConstraintIsPivotJoint(c)) {
            anchorA = cpPivotJointGetAnchorA(c);
            anchorB = cpPivotJointGetAnchorB(c);
            // A pivot holds both anchors at one place, so a line between them would have no length
            // to show.
            line = false;
        } else if (cpConstraintIsGrooveJoint(c)) {
            // Both groove ends are local to body A, while the anchor that slides along them is
            // local to body B.
            _drawNode->drawSegment(worldAnchor(a, cpGrooveJointGetGrooveA(c)),
                                   worldAnchor(a, cpGrooveJointGetGrooveB(c)), 1, kLine);
            _drawNode->drawDot(worldAnchor(b, cpGrooveJointGetAnchorB(c)), 2, kDot);
            continue;
        } else {
            // Constraints without anchors, such as motors and rotary limits, have no place to draw
            // at.
            continue;
        }
        engine::Vec2 pa = worldAnchor(a, anchorA);
        engine::Vec2 pb = worldAnchor(b, anchorB);
        if (line) _drawNode->drawSegment(pa, pb, 1, kLine);
        _drawNode->drawDot(pa, 2, kDot);
        _drawNode->drawDot(pb, 2, kDot);
    }
}

}  // namespace scenefile
