// Moving water. vUv.x is the distance from the shore, vUv.y wanders along it, and "_Color" is the open sea.
// It covers the screen and must run on software renderers, so it does without sines, textures and branches.
uniform vec4 _Shallows;

// From 1 down to 0 and back in every unit, much like a cosine.
float Swing(float x) {
    float ramp = abs(fract(x) * 2.0 - 1.0);
    return ramp * ramp * (3.0 - 2.0 * ramp);
}

float Scramble(vec2 cell) {
    vec2 parts = fract(cell * vec2(0.3183, 0.3679) + 0.37) * 17.0;
    return fract(parts.x * parts.y + parts.x);
}

// Large triangles that catch and lose the light.
float Facets(vec2 place) {
    vec2 lattice = vec2(place.x * 0.075 + place.y * 0.03, place.y * 0.085 - place.x * 0.012);
    vec2 inside = fract(lattice);
    return abs(fract(Scramble(floor(lattice) + 0.5 * step(1.0, inside.x + inside.y)) + uTime * 0.11) - 0.5) - 0.25;
}

// One small crest in each cell, which swells and dies away.
float Crests(vec2 place) {
    vec2 lattice = vec2(place.x * 0.04 + floor(place.y * 0.055) * 0.382 - uTime * 0.02, place.y * 0.055);
    float luck = Scramble(floor(lattice));
    vec2 offset = (fract(lattice) - 0.2 - 0.6 * vec2(luck, fract(luck * 7.0))) * vec2(25.0, 18.0);
    float life = 1.0 - abs(fract(luck * 13.0 + uTime * 0.13) * 3.0 - 1.0);
    float line = abs(offset.y - 0.7 * Swing(offset.x * 0.28 - uTime * 0.3));
    return clamp(1.5 - line * 3.6, 0.0, 1.0) * clamp(life * 4.6 - abs(offset.x), 0.0, 1.0);
}

vec4 Shade() {
    float shore = vUv.x;
    float tide = uTime * 0.17 + vUv.y * 0.9;
    vec4 edges = vec4(0.7, 3.4, 7.2, 12.4) + Swing(tide) * vec4(0.9, 0.8, 0.7, 0.6);
    vec4 beyond = clamp((shore - edges) * 4.0, 0.0, 1.0);
    float open = clamp((shore - 12.0) * 0.1, 0.0, 1.0);
    vec3 water = mix(_Shallows.rgb, vColor.rgb, dot(beyond.yzw, vec3(0.36, 0.28, 0.18)) + 0.18 * open);
    water *= 1.0 + 0.075 * Facets(vWorld.xz) + 0.0005 * vWorld.z;

    float rolled = fract(tide);
    float breaker = clamp(1.5 - abs(shore - 7.0 + 5.8 * rolled) * 3.4, 0.0, 1.0) * rolled * 0.75;
    float foam = max(1.0 - beyond.x, breaker) + 0.2 * open * Crests(vWorld.xz);
    return vec4(mix(water, vec3(0.96, 0.99, 1.0), foam) * mix(vec3(0.66, 0.73, 0.8), vec3(1.0), Shadow()), 1.0);
}
