/*
 * Returns a transform to neutral values in place and hands it back for chaining.
 */
#include "ads/tavi_kuo_zhan.h"

eng::Transform& Tavi_KuoZhan::Zero(eng::Transform& transform) {
    transform.setPosition(glm::vec3(0.0f));
    transform.setEulerAngles(glm::vec3(0.0f));
    transform.setLocalScale(glm::vec3(1.0f));
    return transform;
}
