// A ring round a tinted disc, with a ripple that runs out to it. For Models/Halo, whose colour is the radius.
uniform vec4 _Tint;

vec4 Shade() {
    float radius = vColor.r;
    float ring = clamp(1.8 - abs(radius - 0.92) * 27.0, 0.0, 1.0);
    float ripple = fract(radius * 0.7 - uTime * 1.2);
    float fill = (0.26 + 0.3 * ripple * ripple * ripple) * step(radius, 0.92);
    return vec4(_Tint.rgb, _Tint.a * max(ring, fill));
}
