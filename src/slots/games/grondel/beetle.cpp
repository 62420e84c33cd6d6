/*
 * Poses a jointed puppet from one small set of numbers per step. addBeetle() builds the clips
 * once, through a Puppet, and registers an animation that asks `stanceAt` for a stance, places the
 * trunk by it and hands it to strike(). The Puppet keeps functions bound by reference to the poses
 * that they move, so the clips must outlive the animation. Stances are plain values, which callers
 * may mirror or blend before they reach the puppet.
 */
#include "slots/games/grondel/beetle.h"

#include <utility>

#include "movie/motion.h"
#include "movie/puppet_part.h"

namespace sarvento {
namespace {

constexpr Point neck{0, -2};
constexpr PuppetPart key{"grondel/beetle_key", {-18, -52}, {0, -30}};
constexpr PuppetPart feeler{"grondel/beetle_feeler", {8, -44}, {12, -28}};
constexpr PuppetPart skull{"grondel/beetle_head", {-26, -36}, neck};
constexpr PuppetPart pupil{"grondel/beetle_pupil", {2, -24}, {8, -18}};
constexpr PuppetPart lid{"grondel/beetle_lid", {-0.5, -27}, {8.5, -26}};
constexpr PuppetPart mouth{"grondel/beetle_mouth", {-9, -9}, {0, -7}};
constexpr PuppetPart body{"grondel/beetle_body", {-27, -8}, {}};
constexpr PuppetPart leftCase{"grondel/beetle_left_case", {-4, -9}, {5, -2}};
constexpr PuppetPart rightCase{"grondel/beetle_right_case", leftCase.corner, leftCase.joint};
constexpr PuppetPart wing{"grondel/beetle_wing", {2, -2}, {5, 4}};
constexpr PuppetPart arm{"grondel/beetle_arm", {14, -18}, {19, 5}};
constexpr PuppetPart lowerArm{"grondel/beetle_lower_arm", {17, 12}, {22, 19}};
constexpr PuppetPart leg{"grondel/beetle_leg", {6, 23}, {11, 28}};

double cosine(double turns) {
    return swing(turns + 0.25, 1);
}

/// Joins the parts up, back to front, and keeps for each how it follows a stance.
class Puppet {
public:
    explicit Puppet(Clip& trunk) {
        // With the cases shut the zoom is 0 and the wings are gone; open, they beat twice per turn
        // of the key.
        addPair(trunk, wing, [](Pose& pose, const Stance& stance, const Stance::Side& /*side*/) {
            // The key drives the wings.
            pose = {.zoom = 1.2 * stance.cases, .rotation = -8 + 16 * swing(stance.key, 0.5)};
        });
        addLimb(trunk, leg, &Stance::Side::leg);
        addLimb(trunk, lowerArm, &Stance::Side::lowerArm);
        addLimb(trunk, arm, &Stance::Side::arm);
        addPart(trunk, body);
        addCase(addMirror(trunk), leftCase);
        addCase(trunk, rightCase);
        addHead(trunk.addClip());
    }

    void strike(const Stance& stance) const {
        for (const auto& string : strings_) string(stance);
    }

private:
    using SidePose = std::function<void(Pose&, const Stance&, const Stance::Side&)>;

    static Clip& addMirror(Clip& clip) {
        Clip& mirror = clip.addClip();
        // Flips about x = 0, so a left part can use the right one's numbers, and the same angle
        // raises both limbs of a pair.
        mirror.pose.stretchX = -1;
        return mirror;
    }

    void addPair(Clip& clip, const PuppetPart& part, SidePose move) {
        Pose& left = addPart(addMirror(clip), part).pose;
        Pose& right = addPart(clip, part).pose;
        strings_.emplace_back([&left, &right, move = std::move(move)](const Stance& stance) {
            move(left, stance, stance.left);
            move(right, stance, stance.right);
        });
    }

    void addLimb(Clip& trunk, const PuppetPart& part, double Stance::Side::*raised) {
        // Raised by 40 degrees, a limb slides out by 5; a lowered one only turns.
        addPair(trunk, part, [raised](Pose& pose, const Stance& /*stance*/, const Stance::Side& side) {
            // A raised limb also slides out, so that it shows from behind the wing case.
            pose = {.offset = {std::max(side.*raised, 0.0) / 8, 0}, .rotation = -(side.*raised)};
        });
    }

    void addCase(Clip& clip, const PuppetPart& part) {
        strings_.emplace_back([&pose = addPart(clip, part).pose](const Stance& stance) {
            pose = {
                .offset = {9 * stance.cases, 0}, .stretchX = 1 - 0.3 * stance.cases, .rotation = -88 * stance.cases};
        });
    }

    void addHead(Clip& head) {
        head.pivot = neck;
        Pose& winder = addPart(head, key).pose;
        addPair(head, feeler,
                [](Pose& pose, const Stance& stance, const Stance::Side& /*side*/) { pose.rotation = stance.feelers; });
        addPart(head, skull);
        Pose& jaw = addPart(head, mouth).pose;
        strings_.emplace_back([&head, &winder, &jaw](const Stance& stance) {
            head.pose.rotation = stance.nod;
            // Edge-on the key would vanish twice a turn, so it keeps 0.15 of its width.
            winder.stretchX = std::max(std::abs(cosine(stance.key)), 0.15);
            jaw.stretchY = stance.laugh;
        });
        addEyes(head);
    }

    void addEyes(Clip& head) {
        constexpr double reach = 2.2;
        // The left pupil is shifted by -16, from x = 8 to -8, and not mirrored, since both eyes
        // must look the same way.
        for (const double shift : {-2 * pupil.joint.x, 0.0}) {
            strings_.emplace_back([&pose = addPart(head, pupil).pose, shift](const Stance& stance) {
                pose.offset = Point{shift, 0} + stance.gaze * reach;
            });
        }
        addPair(head, lid,
                [](Pose& pose, const Stance& /*stance*/, const Stance::Side& side) { pose.stretchY = side.lid; });
    }

    std::vector<std::function<void(const Stance&)>> strings_;
};

Stance::Side blend(const Stance::Side& from, const Stance::Side& to, double t) {
    // Filled by position, so the order must be that of the fields in Side.
    return {std::lerp(from.arm, to.arm, t), std::lerp(from.lowerArm, to.lowerArm, t), std::lerp(from.leg, to.leg, t),
            std::lerp(from.lid, to.lid, t)};
}

}  // namespace

// With the axis at 300, x = 418 becomes 182. The pirouette keeps its sign, as the puppet uses just
// its cosine.
Stance Stance::mirrored(double axis) const {
    Stance image = *this;
    image.at.x = 2 * axis - at.x;
    image.tilt = -tilt;
    image.nod = -nod;
    image.gaze.x = -gaze.x;
    std::swap(image.left, image.right);
    return image;
}

Stance blend(const Stance& from, const Stance& to, double t) {
    Stance between{.at = lerp(from.at, to.at, t),
                   .gaze = lerp(from.gaze, to.gaze, t),
                   .left = blend(from.left, to.left, t),
                   .right = blend(from.right, to.right, t)};
    // A field that is missing from this list, the next one and the initialiser above would fall
    // back to its default in a blend.
    for (const auto value :
         {&Stance::size, &Stance::squash, &Stance::nod, &Stance::feelers, &Stance::cases, &Stance::laugh}) {
        between.*value = std::lerp(from.*value, to.*value, t);
    }
    for (const auto& [angle, round] : {std::pair{&Stance::tilt, 360}, {&Stance::pirouette, 360}, {&Stance::key, 1}}) {
        // From 350 to 10 degrees the remainder is 20, not -340, so the result ends at 370. A whole
        // turn between two stances is lost: from 0 to 360 nothing moves.
        between.*angle = from.*angle + t * std::remainder(to.*angle - from.*angle, round);
    }
    return between;
}

Clip& addBeetle(Clip& clip, double largest, std::function<Stance(int step)> stanceAt) {
    Clip& beetle = clip.addClip();
    Clip& trunk = beetle.addClip();
    trunk.scaleX = trunk.scaleY = largest;
    clip.animate([&trunk, largest, puppet = Puppet(trunk), stanceAt = std::move(stanceAt)](int step) {
        constexpr double thickness = 0.3;
        const Stance stance = stanceAt(step);
        const double facing = cosine(stance.pirouette / 360);
        // Squashing shrinks the beetle about its middle, so it sinks by what its lower half loses:
        // at size 1.6 and squash 0.3 that is 22.08, and the soles stay put.
        trunk.moveTo(stance.at + Point{0, stance.squash * stance.size * Stance::legroom});
        // Undoes the trunk's scale: with 1.6 as the largest, size 1.2 gives a zoom of 0.75.
        trunk.pose = {.zoom = stance.size / largest,
                      .stretchX = std::copysign(std::max(std::abs(facing), thickness), facing) * (1 + stance.squash),
                      .stretchY = 1 - stance.squash,
                      .rotation = stance.tilt};
        puppet.strike(stance);
    });
    // The caller may hide this outer clip; the trunk's pose is overwritten at each step.
    return beetle;
}

}  // namespace sarvento
