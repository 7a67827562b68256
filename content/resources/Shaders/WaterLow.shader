// Still water: bands of shallows and a line of foam. vUv.x is the distance from the shore, and "_Color" the open sea.
uniform vec4 _Shallows;

vec4 Shade() {
    vec4 beyond = clamp((vUv.x - vec4(1.1, 3.8, 7.6, 12.8)) * 4.0, 0.0, 1.0);
    vec3 water = mix(_Shallows.rgb, vColor.rgb, dot(beyond.yzw, vec3(0.4, 0.33, 0.27)));
    return vec4(mix(vec3(0.96, 0.99, 1.0), water, beyond.x), 1.0);
}
