#pragma once

// Told the page a slide menu settled on.
class RVSlideMenuListener {
public:
    virtual ~RVSlideMenuListener() = default;
    virtual void onPageChanged(int page) = 0;
};
