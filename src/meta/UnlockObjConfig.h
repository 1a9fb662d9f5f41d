#pragma once
#include <map>
#include <string>

#include "platform/math/vector_math.h"

namespace atelier {

// The records of the three object queues as the game keeps them after reading. Map keys are the
// objects' 1-based positions in their queue; the documents write them as decimal member names.
struct UnlockObjConfig {
    // An object whose 3D model an unlock screen may show (tools), placed under the screen's anchor.
    struct SingleUnlockObjWithTransform {
        std::string m_Id;                       // "4_2_1", "5_7", ...
        glm::vec3 m_PosOnUI{0.0f, 0.0f, 0.0f};  // local position
        glm::vec3 m_RotOnUI{0.0f, 0.0f, 0.0f};  // local rotation, Euler degrees
        glm::vec3 m_ScaOnUI{1.0f, 1.0f, 1.0f};  // local scale

        bool operator==(const SingleUnlockObjWithTransform&) const = default;
    };
    // An object only ever shown as a picture.
    struct SingleUnlockObjWithOutTransform {
        std::string m_Id;

        bool operator==(const SingleUnlockObjWithOutTransform&) const = default;
    };
};

// "UnlockObjConfigWithProgressBar": earned by finishing levels.
struct UnlockObjConfigWithProgressBar {
    std::map<int, UnlockObjConfig::SingleUnlockObjWithTransform> m_SingleUnlockObjs;
};
// "UnlockObjConfigWithModelsTake": offered by the salesman between levels.
struct UnlockObjConfigWithModelsTake {
    std::map<int, UnlockObjConfig::SingleUnlockObjWithTransform> m_SingleUnlockObjs;
};
// "UnlockObjConfigWith1Of3": won in the one-of-three lottery.
struct UnlockObjConfigWith1Of3 {
    std::map<int, UnlockObjConfig::SingleUnlockObjWithOutTransform> m_SingleUnlockObjs;
};

// The three queue documents of a data folder, read and checked together before the first scene.
struct UnlockObjDocuments {
    UnlockObjConfigWithProgressBar progressBar;
    UnlockObjConfigWithModelsTake modelsTake;
    UnlockObjConfigWith1Of3 oneOf3;
};

}  // namespace atelier
